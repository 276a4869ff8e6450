/*
 * Loads the report library with dlopen, binding all its symbols at load time and keeping them
 * local. It then looks up the four entry points by name into the handle's function pointers. A
 * missing entry point throws a translated runtime_error.
 */
#include "LibraryHandle.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

template <class F>
void resolve(void* handle, const char* name, F& target)
{
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        const QString message =
            LibraryHandle::tr("A biblioteca de relatórios não tem o ponto de entrada %1.").arg(QLatin1String(name));
        throw std::runtime_error(message.toStdString());
    }
    target = reinterpret_cast<F>(symbol);
}

} // namespace

LibraryHandle::LibraryHandle(const QString& path)
{
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(tr("Não foi possível carregar a biblioteca de relatórios: %1")
                                     .arg(QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
    try {
        resolve(m_handle, "Ex_F_RDemonstrativoResultadoExercicio", Ex_F_RDemonstrativoResultadoExercicio);
        resolve(m_handle, "Ex_F_RBalancoPatrimonialFinanceiro", Ex_F_RBalancoPatrimonialFinanceiro);
        resolve(m_handle, "DBSync", DBSync);
        resolve(m_handle, "LibExit", LibExit);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the library is closed here
        // before rethrowing, and a failed handle leaves nothing loaded.
        dlclose(m_handle);
        throw;
    }
}

LibraryHandle::~LibraryHandle()
{
    dlclose(m_handle);
}
