#pragma once
// The media that a copy writes to. Their data goes to the device in the
// background while the copy goes on, so that writing to a card overlaps
// reading the sources; at the end each medium is flushed once more and any
// write that did not reach it is reported. "Copied" then means on the device.

#include "platform/copyengine.h"
#include "platform/posix/hostfs.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace platform::posix {

class MediaFlush {
public:
    MediaFlush() = default;
    ~MediaFlush();
    MediaFlush(const MediaFlush&) = delete;
    MediaFlush& operator=(const MediaFlush&) = delete;

    // Before the job's file is written: notes the medium of its target folder,
    // so that the last flush reports every write error from here on.
    void writing(const CopyJob& job);
    // So many more bytes were written: every few MiB the background flush runs.
    void wrote(std::uint64_t bytes);

    using Failed = std::function<void(const CopyJob& folder, const CopyError& error)>;
    // Ends the background flush and flushes each medium; `failed` gets a job
    // for the target folder of each medium whose data did not all reach it.
    void flush(const Failed& failed);

private:
    struct Medium {
        CopyJob folder;      // a target folder on it
        Descriptor reported; // opened before the first write; the last flush's
        Descriptor early;    // the background flush's: it reports to nobody
        int openError = 0;
    };

    void stop();
    void flushInBackground();

    std::set<dev_t> m_devices;
    std::string m_lastFolder;
    std::uint64_t m_unflushed = 0;
    std::mutex m_mutex; // guards what follows, shared with the background thread
    std::vector<std::unique_ptr<Medium>> m_media;
    std::condition_variable m_wake;
    bool m_due = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace platform::posix
