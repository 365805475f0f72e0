#include "clock.h"

namespace karven {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

} // namespace karven
