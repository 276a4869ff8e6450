#pragma once

#include <QString>

#include <cstdint>

// The report library loaded by file name, with its four entry points found
// by name; unloaded when the handle goes.
class LibraryHandle {
public:
    explicit LibraryHandle(const QString& path); // throws std::runtime_error
    ~LibraryHandle();

    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;

    void (*Ex_F_RDemonstrativoResultadoExercicio)(std::int32_t, std::uint8_t) = nullptr;
    void (*Ex_F_RBalancoPatrimonialFinanceiro)(std::int32_t, std::uint8_t) = nullptr;
    void (*DBSync)(std::int32_t, void*, std::int32_t) = nullptr;
    void (*LibExit)() = nullptr;

private:
    void* m_handle = nullptr;
};
