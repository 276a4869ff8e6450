#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// The report library loaded by file name, with its four entry points found
// by name; unloaded when the handle goes. A library that cannot be loaded
// throws std::runtime_error with a message in the interface language.
class LibraryHandle {
    Q_DECLARE_TR_FUNCTIONS(LibraryHandle)

public:
    explicit LibraryHandle(const QString& path);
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
