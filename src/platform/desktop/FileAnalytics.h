#pragma once

#include "platform/AdQuality.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Mailbox.h"
#include "platform/desktop/JsonLines.h"

#include <filesystem>
#include <string>

namespace platform::desktop {

/// Analytics kept on this machine, as JSON lines in the data folder; nothing leaves it.
class FileAnalytics final : public Analytics {
public:
    FileAnalytics(Mailbox& mailbox, const std::filesystem::path& dataFolder,
                  std::size_t rotateBytes = JsonLines::kRotateBytes);

    Call CheckAvailable(Checked done) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name, const std::optional<EventParameter>& parameter) override;
    void LogLogin() override;

private:
    Mailbox& mailbox;
    JsonLines lines;
    bool collecting = true;
    std::string userId;
};

/// Attribution kept in the data folder. Once tracking is stopped it writes nothing, and stays
/// stopped across runs until it is resumed.
class FileAttribution final : public Attribution {
public:
    FileAttribution(const std::filesystem::path& dataFolder,
                    std::size_t rotateBytes = JsonLines::kRotateBytes);

    void SetCustomUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void LogAdRevenue(const std::string& adPlatform, const std::string& currency, double revenue,
                      const std::string& networkName) override;
    void StopTracking() override;
    void ResumeTracking() override;
    bool IsTracking() const override;

private:
    JsonLines lines;
    std::filesystem::path stoppedMark;
    bool stoppedThisRun = false;  // when the mark cannot be written
    std::string userId;
};

/// The ad-quality service's start, noted in the data folder.
class FileAdQuality final : public AdQuality {
public:
    explicit FileAdQuality(const std::filesystem::path& dataFolder,
                           std::size_t rotateBytes = JsonLines::kRotateBytes);

    void Initialise(const std::string& applicationKey, const std::string& userId) override;

private:
    JsonLines lines;
};

}  // namespace platform::desktop
