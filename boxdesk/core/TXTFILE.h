#pragma once
// TXTFILE: not built yet.

#include "platform/Form.h"

namespace trevano {

class Boxdesk;

class TXTFILE : public Form {
    Q_OBJECT
public:
    explicit TXTFILE(Boxdesk& app);

private:
    Boxdesk& app_;
};

}  // namespace trevano
