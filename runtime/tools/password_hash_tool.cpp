// Makes the setting of an expected password for a form description: reads the password from
// standard input (never from the command line, where other users and the shell history see
// it) and writes its salted Argon2id hash on standard output.
//
//   password-hash            the text as typed (one line; the line's end is not part of it)
//   password-hash --number   a whole number from -32768 to 32767, hashed as its plain decimal
//                            text ("0586" and "586,0" give the setting of 586)
//   --lowest-cost            a hash that is quick to check, for test descriptions only

#include "values/conversions.h"
#include "values/error.h"
#include "values/password_hash.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of standard input; on a terminal the typing is not echoed.
std::string readPassword()
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs("Password: ", stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int usage()
{
    std::fputs("usage: password-hash [--number] [--lowest-cost] < password\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool number = false;
    rt::HashCost cost = rt::HashCost::Interactive;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--number") == 0)
            number = true;
        else if (std::strcmp(argv[i], "--lowest-cost") == 0)
            cost = rt::HashCost::Lowest;
        else
            return usage();
    }
    std::string typed = readPassword();
    QString password = QString::fromStdString(typed);
    std::fill(typed.begin(), typed.end(), '\0');
    if (number) {
        double value = 0;
        bool whole = false;
        try {
            value = rt::toDouble(password);
            whole = std::isfinite(value) && value == std::floor(value) && value >= -32768 && value <= 32767;
        } catch (const rt::RuntimeError&) {
        }
        if (!whole) {
            std::fputs("password-hash: not a whole number from -32768 to 32767\n", stderr);
            return 1;
        }
        password = QString::number(static_cast<int>(value));
    }
    std::cout << rt::hashPassword(password, cost).toStdString() << '\n';
    return 0;
}
