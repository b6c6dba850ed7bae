/*
 * Gives a test a folder of its own on disk, made in the constructor and deleted with its contents
 * in the destructor, with helpers to read and write whole files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "lapville-test-XXXXXX") {
        // Replaces the six X's inside `_path` itself, so the path is final only after this call.
        if (!mkdtemp(_path.data())) throw std::runtime_error("no temporary folder");
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string PathOf(const std::string& file) const { return _path + '/' + file; }

    /// Empty when there is no such file.
    std::string Read(const std::string& file) const {
        std::ostringstream text;
        text << std::ifstream(PathOf(file)).rdbuf();
        return text.str();
    }
    // The stream closes at the end of the statement, so a Read straight after sees the text.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(PathOf(file)) << text; }

private:
    std::string _path;
};
