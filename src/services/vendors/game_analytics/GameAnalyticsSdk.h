#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace topsix {

/// The second analytics SDK: design events, and remote configs that it fetches once started. Main thread only.
class GameAnalyticsSdk {
public:
    /// The run's one.
    static GameAnalyticsSdk& Get();
    virtual ~GameAnalyticsSdk() = default;

    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetEnabledInfoLog(bool enabled) = 0;
    /// Off until consent switches it on; nothing is recorded meanwhile.
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void NewDesignEvent(std::string_view name, double value) = 0;
    /// A design event with fields of its own, in order, in place of a value.
    virtual void NewDesignEvent(std::string_view name,
                                const std::vector<std::pair<std::string, std::string>>& fields) = 0;
    enum class ProgressionStatus { Start, Complete, Fail };
    /// One to three progression texts; the score only when there is one.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression,
                                     std::optional<int> score) = 0;
    /// Also sends the average and the critical frame rates.
    virtual void SetEnabledFpsSubmission(bool enabled) = 0;

    virtual bool IsRemoteConfigsReady() const = 0;
    virtual std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const = 0;
    /// Raised on the main thread each time new remote configs have come.
    Callback<> onRemoteConfigsUpdated;
};

} // namespace topsix
