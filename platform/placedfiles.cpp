#include "platform/placedfiles.h"

namespace platform {

void PlacedFiles::finished(const CopyJob& job) {
    if (!job.isFolder)
        m_files.push_back(job);
    m_client.finished(job);
}

CopyClient::OnError PlacedFiles::failed(const CopyJob& job, const CopyError& error) {
    // A medium that failed its flush may have lost any file written to it;
    // a copy writes to one destination, so none is trusted.
    if (error.kind == CopyError::Kind::Flush)
        m_files.clear();
    return m_client.failed(job, error);
}

} // namespace platform
