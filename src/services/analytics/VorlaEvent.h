#pragma once

#include "services/vendors/firebase/FirebaseSdk.h"

#include <string>
#include <vector>

namespace topsix {

/// A custom analytics event: a name and parameters in order. `Send` hands it to the first analytics SDK once that is
/// ready; until then events wait, in the order in which they were sent.
class VorlaEvent {
public:
    explicit VorlaEvent(std::string name) : name(std::move(name)) {}

    VorlaEvent& AddParameter(const std::string& parameter, long long value);
    VorlaEvent& AddParameter(const std::string& parameter, int value) {
        return AddParameter(parameter, static_cast<long long>(value));
    }
    VorlaEvent& AddParameter(const std::string& parameter, std::string value);
    VorlaEvent& AddParameter(const std::string& parameter, const char* value) {
        return AddParameter(parameter, std::string(value));
    }
    VorlaEvent& AddParameter(const std::string& parameter, double value);
    /// As the text "True" or "False".
    VorlaEvent& AddParameter(const std::string& parameter, bool value);

    /// Each call sends it once.
    void Send() const;

    const std::string& Name() const { return name; }
    const std::vector<FirebaseSdk::Parameter>& Parameters() const { return parameters; }

private:
    std::string name;
    std::vector<FirebaseSdk::Parameter> parameters;
};

} // namespace topsix
