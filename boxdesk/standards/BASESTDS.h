#pragma once
// BASESTDS: not built yet.

#include "platform/Form.h"

namespace trevano {

class Boxdesk;

class BASESTDS : public Form {
    Q_OBJECT
public:
    explicit BASESTDS(Boxdesk& app);

private:
    Boxdesk& app_;
};

}  // namespace trevano
