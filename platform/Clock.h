#pragma once
// Today's date in the system's short date form.

#include <QString>

namespace trevano {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QString today() const = 0;
};

class SystemClock final : public Clock {
public:
    QString today() const override;
};

}  // namespace trevano
