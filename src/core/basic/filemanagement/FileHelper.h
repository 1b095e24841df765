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
    // there, the packaged image is copied there (folders made as needed); when a file is
    // there, it is replaced by the image only when `a_overwrite` is true. A replaced
    // database loses its leftover "-journal", "-wal" and "-shm" files. The copy is
    // written to a temporary file and renamed over the target, so a failed copy leaves
    // the old file whole. A missing image logs an error and creates nothing.
    // An absolute path or one with ".." segments logs an error, touches no file and
    // gives the empty text.
    static std::string FileWritablePath(std::string_view a_relativePath, bool a_overwrite);

    // The resource name of a relative path: the path without its extension.
    static std::string ResourceName(std::string_view a_relativePath);
};

}  // namespace kel::basic::filemanagement
