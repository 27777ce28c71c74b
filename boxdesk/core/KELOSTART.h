#pragma once
// KELOSTART: not built yet.

#include "platform/Form.h"

namespace trevano {

class Boxdesk;

class KELOSTART : public Form {
    Q_OBJECT
public:
    explicit KELOSTART(Boxdesk& app);

private:
    Boxdesk& app_;
};

}  // namespace trevano
