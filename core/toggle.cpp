/*
 * Decides whether a text is a two-state word and finds its opposite, with no state but a constant
 * word list; toggledValue() accepts more than isSwitchWord(), so "Table" toggles to "False" though
 * it is not in the list.
 */
#include "toggle.h"

#include <QStringList>

namespace karven {

bool isSwitchWord(const QString& value)
{
    static const QStringList words = {
        QStringLiteral("ON"),    QStringLiteral("OFF"), QStringLiteral("TRUE"),
        QStringLiteral("FALSE"), QStringLiteral("YES"), QStringLiteral("NO"),
        QStringLiteral("1"),     QStringLiteral("0"),   QStringLiteral("T"),
        QStringLiteral("F"),     QStringLiteral("Y"),   QStringLiteral("N")};
    return words.contains(value.toUpper());
}

std::optional<QString> toggledValue(const QString& value)
{
    const bool single = value.size() == 1;
    // front() needs a non-empty string; the null character used instead matches no letter rule, so
    // an empty value ends at nullopt.
    const QChar first = value.isEmpty() ? QChar() : value.front().toUpper();
    const QString upper = value.toUpper();
    auto pick = [single](const char* longForm, const char* shortForm) {
        return QString::fromLatin1(single ? shortForm : longForm);
    };
    // Each pair of rules is tried in turn; a result never matches a later rule.
    if (first == u'T')
        return pick("False", "F");
    if (first == u'F')
        return pick("True", "T");
    if (first == u'Y')
        return pick("No", "N");
    if (first == u'N')
        return pick("Yes", "Y");
    // ON and OFF share their first letter, so these are compared as whole words: "oFf" gives "On",
    // while "Offer" gives nothing.
    if (upper == u"OFF")
        return QStringLiteral("On");
    if (upper == u"ON")
        return QStringLiteral("Off");
    if (value == u"0")
        return QStringLiteral("1");
    if (value == u"1")
        return QStringLiteral("0");
    return std::nullopt;
}

} // namespace karven
