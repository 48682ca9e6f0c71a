#pragma once

#include <QString>

// Moves the calling thread into a named network namespace for the scope's
// lifetime and back into its own afterwards. Sockets keep the namespace they
// were made in, so a simulated device made inside a scope keeps answering from
// there after the scope ends.
class NetnsScope {
public:
    explicit NetnsScope(const QString& namespaceName);
    ~NetnsScope();
    NetnsScope(const NetnsScope&) = delete;
    NetnsScope& operator=(const NetnsScope&) = delete;

    bool entered() const { return m_entered; }

private:
    int m_home = -1;
    bool m_entered = false;
};
