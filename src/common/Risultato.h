// The outcome of a step that may fail: done, or the reason it was not, in words the user can be shown. Every
// core step that can fail says so this way, so a caller tells the user with the same two lines everywhere.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace veltricanto {

class [[nodiscard]] Risultato {
  public:
    // Done.
    Risultato() = default;
    static Risultato Fallito(std::string motivo) { return Risultato(std::move(motivo)); }

    bool Riuscito() const { return !motivo_; }
    explicit operator bool() const { return Riuscito(); }
    // Why the step failed; empty when it was done.
    const std::string& Motivo() const {
        static const std::string nessuno;
        return motivo_ ? *motivo_ : nessuno;
    }

  private:
    explicit Risultato(std::string motivo) : motivo_(std::move(motivo)) {}
    std::optional<std::string> motivo_;
};

} // namespace veltricanto
