#pragma once
// SELSCRN: not built yet.

#include "platform/Form.h"

namespace trevano {

class Boxdesk;

class SELSCRN : public Form {
    Q_OBJECT
public:
    explicit SELSCRN(Boxdesk& app);

private:
    Boxdesk& app_;
};

}  // namespace trevano
