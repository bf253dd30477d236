#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sorvanta::testing {

// tools/serve-updates on a free loopback port, serving `tree` for the life of
// the object (stopped and reaped by the destructor). The files `slow` names
// (paths under the tree, "history/demo649.hst") are sent at one byte a second;
// those `loops` names answer with a redirect to themselves.
class UpdateServerProcess {
public:
    explicit UpdateServerProcess(const std::filesystem::path& tree,
                                 const std::vector<std::string>& slow = {},
                                 const std::vector<std::string>& loops = {});
    ~UpdateServerProcess();
    UpdateServerProcess(const UpdateServerProcess&) = delete;
    UpdateServerProcess& operator=(const UpdateServerProcess&) = delete;

    // "http://127.0.0.1:PORT"; empty when the server did not start.
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

// Runs tools/make-server-tree DATA OUT; true on success.
bool makeServerTree(const std::filesystem::path& data, const std::filesystem::path& out);

}  // namespace sorvanta::testing
