#pragma once

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kestrel::server {

// For a reply, or for the server to close a connection.
inline constexpr std::chrono::seconds longestWait{20};

inline std::string loopbackHost(int port) {
    return fmt::format("127.0.0.1:{}", port);
}

// Requests written by hand, as a misbehaving peer would send them. `extra` holds whole header lines.
inline std::string rawGet(const std::string& host, const std::string& target, const std::string& extra = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n{}\r\n", target, host, extra);
}

inline std::string rawPost(const std::string& host, const std::string& form, const std::string& extra = "") {
    return fmt::format("POST /game HTTP/1.1\r\nHost: {}\r\nContent-Length: {}\r\n{}\r\n{}", host, form.size(),
                       extra, form);
}

// "a&a&a…", with that many fields.
inline std::string manyFields(std::size_t count) {
    std::string form;
    for (std::size_t field = 0; field < count; ++field)
        form += field == 0 ? "a" : "&a";
    return form;
}

inline std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace kestrel::server
