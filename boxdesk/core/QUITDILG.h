#pragma once
// QUITDILG: not built yet.

#include "platform/Form.h"

namespace trevano {

class Boxdesk;

class QUITDILG : public Form {
    Q_OBJECT
public:
    explicit QUITDILG(Boxdesk& app);

private:
    Boxdesk& app_;
};

}  // namespace trevano
