#include "cli_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace sorvanta::testing {
namespace {

std::string readAll(int fd) {
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

}  // namespace

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

CliRun runCli(const std::vector<std::string>& args, const std::filesystem::path& cwd,
              const std::map<std::string, std::string>& env) {
    CliRun run;
    const std::filesystem::path errPath = cwd / ".cli-stderr";
    int outPipe[2];
    if (::pipe(outPipe) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(outPipe[0]);
        ::dup2(outPipe[1], STDOUT_FILENO);
        FILE* err = std::fopen(errPath.c_str(), "wb");
        if (err) ::dup2(fileno(err), STDERR_FILENO);
        if (::chdir(cwd.c_str()) != 0) ::_exit(127);
        ::setenv("XDG_CONFIG_HOME", (cwd / "xdg-config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (cwd / "xdg-data").c_str(), 1);
        ::setenv("LC_ALL", "C", 1);
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv;
        std::string program = SORVANTA_CLI_PATH;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    run.out = readAll(outPipe[0]);
    ::close(outPipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    run.err = fileBytes(errPath);
    std::filesystem::remove(errPath);
    return run;
}

CliRun CliTest::cli(std::vector<std::string> args,
                    const std::map<std::string, std::string>& env) const {
    args.insert(args.begin(), options.begin(), options.end());
    return runCli(args, tmp.path(), env);
}

CliRun CliTest::cliLine(const std::string& line) const {
    std::vector<std::string> args;
    std::istringstream in(line);
    for (std::string arg; in >> arg;) args.push_back(arg);
    return cli(std::move(args));
}

std::filesystem::path CliTest::makeDataFolder() const {
    std::filesystem::create_directories(data());
    return data();
}

}  // namespace sorvanta::testing
