#pragma once

#include "profilefile.h"
#include "status.h"

#include <QString>
#include <QStringList>

namespace karven {

// The offered program names of the preferences, kept in the settings file under one key as
// the names each followed by ",": "gedit,kate,".
class PickList
{
public:
    // The names offered while the settings file holds none.
    static QStringList designedItems();

    // The names of a stored value in order, an empty last piece left out; the designed names
    // when the value is empty.
    static QStringList itemsFromText(const QString& stored);
    // Every name followed by ",". Never cut: a long list is kept whole.
    static QString textFromItems(const QStringList& items);

    // [Tools] Editor of the settings file.
    static QStringList read(const ProfileFile& settings);
    static Status write(ProfileFile& settings, const QStringList& items);
};

} // namespace karven
