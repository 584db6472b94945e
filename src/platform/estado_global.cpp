#include "platform/estado_global.h"

#include "platform/errorvb.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace EstadoGlobal {

namespace {

struct Pieza {
    const char *nombre;
    std::function<void()> reiniciar;
};

struct Gancho {
    const char *nombre;
    std::function<bool()> instalado;
};

// Function-local so that registrations made while other files' globals are initialised find them
// ready, whatever the order of initialisation.
struct Registro {
    std::mutex mutex;
    std::vector<Pieza> piezas;
    std::vector<Gancho> ganchos;
    std::vector<Pieza> despues;
    bool exigir = false;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

bool registrar(const char *nombre, std::function<void()> reiniciar)
{
    Registro &r = registro();
    std::lock_guard lock(r.mutex);
    r.piezas.push_back({nombre, std::move(reiniciar)});
    return true;
}

void reiniciarTodo()
{
    std::vector<Pieza> piezas;
    std::vector<Pieza> despues;
    {
        Registro &r = registro();
        std::lock_guard lock(r.mutex);
        piezas = r.piezas;
        despues = r.despues;
        r.exigir = false;
    }
    for (auto it = piezas.rbegin(); it != piezas.rend(); ++it)
        it->reiniciar();
    for (const Pieza &p : despues)
        p.reiniciar();
}

bool despuesDeReiniciar(const char *nombre, std::function<void()> accion)
{
    Registro &r = registro();
    std::lock_guard lock(r.mutex);
    r.despues.push_back({nombre, std::move(accion)});
    return true;
}

QStringList nombres()
{
    Registro &r = registro();
    std::lock_guard lock(r.mutex);
    QStringList lista;
    for (const Pieza &p : r.piezas)
        lista << QString::fromLatin1(p.nombre);
    return lista;
}

bool registrarGancho(const char *nombre, std::function<bool()> instalado)
{
    Registro &r = registro();
    std::lock_guard lock(r.mutex);
    r.ganchos.push_back({nombre, std::move(instalado)});
    return true;
}

QStringList ganchosSinInstalar()
{
    std::vector<Gancho> ganchos;
    {
        Registro &r = registro();
        std::lock_guard lock(r.mutex);
        ganchos = r.ganchos;
    }
    QStringList lista;
    for (const Gancho &g : ganchos) {
        if (!g.instalado())
            lista << QString::fromLatin1(g.nombre);
    }
    return lista;
}

void exigirGanchos(bool exigir)
{
    Registro &r = registro();
    std::lock_guard lock(r.mutex);
    r.exigir = exigir;
}

bool ganchosExigidos()
{
    Registro &r = registro();
    std::lock_guard lock(r.mutex);
    return r.exigir;
}

void faltaGancho(const char *nombre)
{
    if (!ganchosExigidos())
        return;
    const QString texto = QStringLiteral("El programa no instaló «%1».").arg(QString::fromLatin1(nombre));
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    throw ErrorVB(ErroresVB::InvalidProcedureCall, texto, QString::fromLatin1(nombre));
}

} // namespace EstadoGlobal
