#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// A program of the build started beside the test program, in the working
// directory, with extra environment variables; its output goes to files.
// It is killed if it outlives the object.
class ChildProcess {
public:
    static std::string Beside(const char* name)
    {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
    }

    // The extra variables (the first of a name wins), then this process's.
    static std::vector<std::string> Environment(const std::vector<std::string>& env)
    {
        std::vector<std::string> vars(env);
        for (char** e = environ; *e; ++e)
            vars.emplace_back(*e);
        return vars;
    }
    // Pointers into the variables, null-terminated, for exec.
    static std::vector<char*> Pointers(std::vector<std::string>& vars)
    {
        std::vector<char*> envp;
        for (std::string& v : vars)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        return envp;
    }

    bool Start(const std::string& program, const std::vector<std::string>& env, const std::string& out = "/dev/null",
               const std::string& err = "/dev/null")
    {
        std::vector<std::string> vars = Environment(env);
        std::vector<char*> envp = Pointers(vars);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool started = posix_spawn(&pid_, path.c_str(), &files, nullptr, argv, envp.data()) == 0;
        posix_spawn_file_actions_destroy(&files);
        if (!started)
            pid_ = 0;
        return started;
    }
    // The exit status, or -1 when it did not end within the time (it is
    // then killed) or ended by a signal.
    int Wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (Running()) {
            if (std::chrono::steady_clock::now() > end) {
                Kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return code_;
    }
    bool Running()
    {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return pid_ > 0;
    }
    void Kill()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }
    ~ChildProcess() { Kill(); }

private:
    pid_t pid_ = 0;
    int code_ = -1;
};
