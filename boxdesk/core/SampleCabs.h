#pragma once
// SampleCabs: not built yet.

#include "platform/Form.h"

namespace trevano {

class Boxdesk;

class SampleCabs : public Form {
    Q_OBJECT
public:
    explicit SampleCabs(Boxdesk& app);

private:
    Boxdesk& app_;
};

}  // namespace trevano
