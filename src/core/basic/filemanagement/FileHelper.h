#pragma once
// FileHelper: the path of every database in the writable data folder, with the
// database put in place from its packaged image (the resource named by the relative
// path without its extension: "DB/Missions.db" is packaged as "DB/Missions").

#include <string>
#include <string_view>

namespace kel::basic::filemanagement {

class FileHelper {
public:
    // The full path of `a_relativePath` under the writable data folder. When no file is
    // there (or an empty one, which holds no data), the packaged image is copied there
    // (folders made as needed); when a file is there, it is replaced by the image only
    // when `a_overwrite` is true. The copy is written to a temporary file of this process's
    // own, flushed, and renamed over the target, so a failed or interrupted copy leaves the
    // old file whole; the target's leftover "-journal", "-wal" and "-shm" files are removed
    // before, so SQLite never rolls them into the new copy. Temporary files left by
    // interrupted copies are removed. All of it happens holding the data folder's lock
    // (platform::DataFolderLock), so two processes never place a database at once; one
    // that cannot get the lock in time logs why and places nothing. A missing image logs an
    // error and creates nothing.
    // An absolute path or one with ".." segments logs an error, touches no file and
    // gives the empty text.
    static std::string FileWritablePath(std::string_view a_relativePath, bool a_overwrite);
    // FileWritablePath, telling whether the database is in place as asked: false when the
    // path is refused, the data folder's lock is not had, or a copy was due and failed (the
    // image is missing or could not be written; logged). `a_fullPath` is the full path,
    // empty for a refused path.
    [[nodiscard]] static bool TryFileWritablePath(std::string_view a_relativePath, bool a_overwrite,
                                                  std::string& a_fullPath);

    // The resource name of a relative path: the path without its extension.
    static std::string ResourceName(std::string_view a_relativePath);
};

}  // namespace kel::basic::filemanagement
