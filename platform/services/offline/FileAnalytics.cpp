#include "platform/services/offline/FileAnalytics.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceThread.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace Platform {
namespace {

struct ToData {
    Data operator()(const std::string& text) const { return Data::Text(text); }
    Data operator()(int64_t integer) const { return Data::Integer(integer); }
    Data operator()(double number) const { return Data::Number(number); }
};

}  // namespace

FileAnalytics::FileAnalytics(std::string path, OfflineBehaviour::Analytics behaviour)
    : _file(std::make_shared<File>(std::move(path))),
      _status(behaviour == OfflineBehaviour::Analytics::Available ? Status::Available : Status::Unavailable) {}

void FileAnalytics::CheckDependencies(std::function<void(std::optional<Status>)> done) {
    ServiceThread::Post(OfflineBehaviour::kLatency, [done, status = _status] { done(status); });
}

void FileAnalytics::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Data values = Data::Map();
    for (const AnalyticsParameter& parameter : parameters) {
        values.Set(parameter.name, std::visit(ToData{}, parameter.value));
    }
    const std::string line = Json::Write(Data::Map().Set("name", Data::Text(name)).Set("parameters", values)) + '\n';

    if (line.size() >= kSizeLimit) {
        Log::Warning("An analytics event of {} bytes was dropped: the file keeps under {}", line.size(), kSizeLimit);
        return;
    }
    // On the service thread the file may keep it waiting, and this provider may be gone by the time it answers.
    ServiceThread::WaitOutside([file = _file, &line] { file->Append(line); });
}

void FileAnalytics::File::Append(const std::string& line) {
    const std::lock_guard lock(mutex);
    try {
        MakeRoomFor(line.size());
        Files::Append(path, line);
    } catch (const std::exception& failure) {
        // A pipe or a folder in the file's place fails every event alike, and the log would be nothing else.
        if (told.insert(failure.what()).second) {
            Log::Warning("An analytics event was dropped: {}; later ones dropped for the same reason are not logged",
                         failure.what());
        }
    }
}

void FileAnalytics::File::MakeRoomFor(size_t size) {
    const std::optional<size_t> held = Files::SizeOf(path);
    if (!held || *held + size < kSizeLimit) {
        return;
    }
    if (*held >= kSizeLimit) {  // Not of this provider's writing.
        Log::Warning("{}: holds {} bytes, more than the {} it is kept under; keeping only its newest lines", path,
                     *held, kSizeLimit);
    }
    // The newest lines that leave room for this one, and for half the file again as long as it is not larger. Only
    // those are read, as the file may have grown far larger while something else wrote to it.
    const size_t kept = kSizeLimit - std::max(size, kSizeLimit / 2) - 1;
    const std::string lines = Files::ReadEnd(path, kept + 1).value_or("");
    // Whole lines only: the byte before the kept ones tells whether they start one.
    size_t start = 0;
    if (lines.size() > kept) {
        const size_t end = lines.find('\n');
        start = end == lines.npos ? lines.size() : end + 1;
    }
    Files::Write(path, lines.substr(start));
}

}  // namespace Platform
