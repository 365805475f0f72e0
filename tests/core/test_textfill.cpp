// Texts filled in without QString::arg's parse, and set in a string's own characters.

#include "core/textfill.h"
#include "support/testing.h"

#include <gtest/gtest.h>

using namespace karven;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WithArgs, GivesWhatArgGives)
{
    // Markers withArgs fills itself, and texts it leaves to arg: a "%" that is no marker of
    // one digit, a marker twice, a marker of two digits, the locale's form of a number.
    const QString texts[] = {
        u"PARAM :  %1"_s, u"SECTION :  %1   "_s, u"%1"_s,  u"%9 left"_s,  u"100% %1"_s,
        u"%1 and %1"_s,   u"%10 %1"_s,           u"%1%"_s, u"%L1 keys"_s, u"%%1"_s,
    };
    const QString args[] = {u"Key"_s, u""_s, QString(), u"%1 %2"_s, u"é=€"_s};
    for (const QString& text : texts) {
        for (const QString& a : args) {
            SCOPED_TRACE((text + u" / "_s + a).toStdString());
            EXPECT_EQ(withArgs(text, a), text.arg(a));
            QString set = u"an older, longer text"_s;
            setWithArgs(set, text, a);
            EXPECT_EQ(set, text.arg(a));
        }
        for (const qint64 n : {qint64(0), qint64(-12), qint64(1) << 40}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(withArgs(text, n), text.arg(n));
        }
    }
    // Two texts in one pass, the lower marker taking the first wherever it stands.
    const QString pairs[] = {u"|%1 has { %2 } parameters"_s,
                             u"%2 before %1"_s,
                             u"%1%2"_s,
                             u"%1 %1 %2"_s,
                             u"%3 and %5"_s,
                             u"50% of %1 in %2"_s};
    for (const QString& text : pairs) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(withArgs(text, u"[S%2]"_s, u"9"_s), text.arg(u"[S%2]"_s, u"9"_s));
    }
}

TEST(SetText, WritesIntoTheStringsOwnCharactersAndNeverIntoACopy)
{
    QString field = u"a value long enough for the next ones"_s;
    field.detach();
    const QChar* own = field.constData();
    setText(field, u"key"_s);
    EXPECT_EQ(field, u"key"_s);
    EXPECT_EQ(field.constData(), own) << "no allocation while there is room";
    setAsciiText(field, "Key1=value 1");
    EXPECT_EQ(field, u"Key1=value 1"_s);
    EXPECT_EQ(field.constData(), own);

    // A copy held elsewhere (a view's) keeps its text.
    const QString shown = field;
    setText(field, u"other"_s);
    EXPECT_EQ(field, u"other"_s);
    EXPECT_EQ(shown, u"Key1=value 1"_s);

    // A part of the string itself, and texts longer than the room there is.
    setText(field, QStringView(field).sliced(1, 3));
    EXPECT_EQ(field, u"the"_s);
    setWithArgs(field, u"<%1>"_s, field);
    EXPECT_EQ(field, u"<the>"_s);
    const QString longer(500, u'x');
    setText(field, longer);
    EXPECT_EQ(field, longer);
    QString null;
    setAsciiText(null, "x");
    EXPECT_EQ(null, u"x"_s);
}

} // namespace
