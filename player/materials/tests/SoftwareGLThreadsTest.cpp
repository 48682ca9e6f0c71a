/*
 * Checks that the limit sets the thread count to 2 only where the environment has none, and leaves
 * a value already there as it is. Each case puts its own starting value in place, calls the limit
 * and reads the variable back.
 */
#include "SoftwareGLThreads.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace {

// Sets or clears the variable for the test and puts back what was there.
class ThreadsVariable {
public:
    // The old value is read in the initialiser list, before set overwrites it. The optional keeps
    // an unset variable apart from one set to an empty value.
    explicit ThreadsVariable(const std::optional<QByteArray>& value)
        : saved_(qEnvironmentVariableIsSet(kName) ? std::optional<QByteArray>(qgetenv(kName)) : std::nullopt)
    {
        set(value);
    }
    ~ThreadsVariable() { set(saved_); }

    static std::optional<QByteArray> now()
    {
        return qEnvironmentVariableIsSet(kName) ? std::optional<QByteArray>(qgetenv(kName)) : std::nullopt;
    }

private:
    static constexpr char kName[] = "LP_NUM_THREADS";

    static void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(kName, *value);
        else
            qunsetenv(kName);
    }

    std::optional<QByteArray> saved_;
};

TEST(SoftwareGLThreads, TheUsersNumberIsKeptAndNoneBecomesThePlayersTwo)
{
    struct Case {
        std::optional<QByteArray> before;
        QByteArray after;
    };
    const Case cases[] = {
        {std::nullopt, QByteArrayLiteral("2")},
        {QByteArrayLiteral("8"), QByteArrayLiteral("8")},
        {QByteArrayLiteral("0"), QByteArrayLiteral("0")},
        {QByteArrayLiteral(""), QByteArrayLiteral("")},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so its destructor restores the environment before the
        // next case begins.
        const ThreadsVariable variable(c.before);
        SoftwareGLThreads::limit();
        EXPECT_EQ(ThreadsVariable::now(), std::optional<QByteArray>(c.after))
            << (c.before ? c.before->constData() : "(unset)");
    }
}

}  // namespace
