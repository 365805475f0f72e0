/*
 * Turns a list of program names into one settings value and back, with built-in names standing in
 * for an empty value.
 */
#include "picklist.h"

namespace karven {

namespace {

QString section()
{
    return QStringLiteral("Tools");
}
QString key()
{
    return QStringLiteral("Editor");
}

} // namespace

QStringList PickList::designedItems()
{
    return {QStringLiteral("libreoffice"), QStringLiteral("gedit"), QStringLiteral("kate"),
            QStringLiteral("zip"), QStringLiteral("unzip")};
}

QStringList PickList::itemsFromText(const QString& stored)
{
    if (stored.isEmpty())
        return designedItems();
    // "gedit,kate," splits into three pieces, the last one empty; only that one is removed, so an
    // empty piece between two names stays.
    QStringList items = stored.split(u',');
    if (items.back().isEmpty())
        items.removeLast();
    return items;
}

QString PickList::textFromItems(const QStringList& items)
{
    // An empty list gives an empty text, which itemsFromText() reads back as the designed names.
    QString text;
    for (const QString& item : items)
        text += item + u',';
    return text;
}

QStringList PickList::read(const ProfileFile& settings)
{
    return itemsFromText(settings.readPath(section(), key(), QString()));
}

Status PickList::write(ProfileFile& settings, const QStringList& items)
{
    return settings.writeStrings({{section(), key(), textFromItems(items), true}});
}

} // namespace karven
