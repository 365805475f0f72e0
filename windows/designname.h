#pragma once

#include <QString>

namespace karven {

// Gives a control or an action its design name as it is made: `c.list = named(new ..., u"X"_s)`.
template <typename T> T* named(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

} // namespace karven
