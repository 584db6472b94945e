#include "sales/percepcion/padron_percepcion.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"

#include <algorithm>
#include <cmath>
#include <QFile>
#include <QFileInfo>

namespace Ventas {

namespace PadronPercepcion {

namespace {
KD_GLOBAL(int, g_registrosLeidos, 0);
} // namespace

int registrosLeidos()
{
    return g_registrosLeidos;
}

QString RutaArchivo(const QString &carpeta, const QString &nombre)
{
    if (carpeta.isEmpty())
        return nombre;
    QString c = carpeta;
    while (!c.isEmpty() && (c.endsWith(u'/') || c.endsWith(u'\\')))
        c.chop(1);
    // The folder keeps the separator it is written with ("\" for a Windows-style setting).
    const QChar barra = carpeta.contains(u'\\') && !carpeta.contains(u'/') ? QChar(u'\\') : QChar(u'/');
    return c + barra + nombre;
}

} // namespace PadronPercepcion

namespace {

using PadronPercepcion::LargoRegistro;

// Where the fields of a record or line start (from 0) and how long they are.
struct Disposicion {
    int emision, desde, hasta, cuit, alicuota;
};
constexpr Disposicion Provincia{2, 11, 20, 29, 47};
constexpr Disposicion Ciudad{0, 9, 18, 27, 45};
constexpr int LargoFecha = 8;
constexpr int LargoCuit = 11;
constexpr int LargoAlicuota = 4;

const QString ElPrimero = QStringLiteral("ELPRIMERO");

QString campo(const QByteArray &registro, int inicio, int largo)
{
    return Ini::desdeAnsi(registro.mid(inicio, largo));
}

QString limpiaCuit(const QString &cuit)
{
    return ToziJix2::QuitaCaracteres(cuit, u'-', u'/', u'.');
}

bool esElPrimero(const QString &cuit)
{
    return cuit.compare(ElPrimero, Qt::CaseInsensitive) == 0;
}

// VB's CLng of a half: to the even neighbour.
long redondeoPar(double x)
{
    return std::lrint(x);
}

// The month's file: MM and YYYY of the document date.
QString nombreDelMes(const QString &fecha, const QString &prefijo)
{
    const auto f = Regional::leerFecha(fecha.trimmed());
    if (!f || !f->isValid())
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"));
    const QDate d = f->date();
    return prefijo +
           QStringLiteral("%1%2.txt").arg(d.month(), 2, 10, QChar(u'0')).arg(d.year(), 4, 10, QChar(u'0'));
}

struct Hallazgo {
    bool encontrado = false;
    QByteArray registro;
};

// The search shared by both registers: the preparation, the search proper and the result.
int buscar(const char *rutina, const QString &prefijo, const Disposicion &disp,
           const std::function<void(QFile &, Hallazgo &, QString &CuitBuscado, int &resultado,
                                    ModGlobal::Trampa &)> &busqueda,
           const QString &Fecha, QString &Archivo, QString &CuitBuscado, QString &FechaEmision,
           QString &FechaValidaDesde, QString &FechaValidaHasta, Moneda &AlicuotaDePercepcion,
           Moneda &AlicuotaDeRetencion)
{
    ModGlobal::Trampa trampa{QString::fromLatin1(rutina)};
    int resultado = 0;
    QString nombre;
    QString ruta;
    bool falta = false;
    QFile archivo;
    Hallazgo h;
    trampa.paso([&] { nombre = nombreDelMes(Fecha, prefijo); });
    trampa.paso([&] {
        Archivo = PadronPercepcion::RutaArchivo(Archivo, nombre);
        ruta = Ini::rutaLocal(Archivo);
    });
    trampa.paso([&] {
        if (!QFileInfo(ruta).isFile()) {
            falta = true;
            Dialogos::MsgBox(QStringLiteral("No existe el archivo ") + Archivo, vbOKOnly + vbInformation,
                             QStringLiteral("Atención"));
        }
    });
    if (falta || trampa.abandonada())
        return 0;
    trampa.paso([&] {
        archivo.setFileName(ruta);
        if (!archivo.open(QIODevice::ReadOnly))
            throw ErrorVB(53, QStringLiteral("No se encontró el archivo"));
    });
    if (trampa.abandonada())
        return 0;
    busqueda(archivo, h, CuitBuscado, resultado, trampa);
    archivo.close();
    if (trampa.abandonada())
        return resultado;
    trampa.paso([&] {
        if (h.encontrado) {
            FechaEmision = campo(h.registro, disp.emision, LargoFecha);
            FechaValidaDesde = campo(h.registro, disp.desde, LargoFecha);
            FechaValidaHasta = campo(h.registro, disp.hasta, LargoFecha);
            // The files write the rate with a decimal comma, the regional separator: read as held
            // (a text that is no number gives 0).
            AlicuotaDePercepcion = ToziJix2::TextoAImporte(campo(h.registro, disp.alicuota, LargoAlicuota));
        } else {
            resultado = 0;
            FechaEmision.clear();
            FechaValidaDesde.clear();
            FechaValidaHasta.clear();
            AlicuotaDePercepcion = Moneda();
            AlicuotaDeRetencion = Moneda();
        }
    });
    return resultado;
}

} // namespace

int BuscaCuitPadronIIBBPciaBsAs(const QString &Fecha, QString &Archivo, QString &CuitBuscado,
                                QString &FechaEmision, QString &FechaValidaDesde, QString &FechaValidaHasta,
                                Moneda &AlicuotaDePercepcion, Moneda &AlicuotaDeRetencion)
{
    PadronPercepcion::g_registrosLeidos = 0;
    const auto busqueda = [](QFile &f, Hallazgo &h, QString &cuit, int &resultado,
                             ModGlobal::Trampa &trampa) {
        // N: the length over 56 rounded half to even; a file shorter than one record has none.
        const qint64 largo = f.size();
        const long n = largo < LargoRegistro ? 0 : redondeoPar(double(largo) / LargoRegistro);
        const auto leer = [&](long numero) {
            ++PadronPercepcion::g_registrosLeidos;
            if (!f.seek(qint64(numero - 1) * LargoRegistro))
                throw ErrorVB(62, QStringLiteral("Entrada más allá del final del archivo"));
            return f.read(LargoRegistro);
        };
        const auto clave = [](const QByteArray &r) { return campo(r, Provincia.cuit, LargoCuit); };
        const auto igual = [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        };
        if (n < 1)
            return;
        QByteArray r;
        trampa.paso([&] { r = leer(1); });
        cuit = limpiaCuit(cuit);
        if (esElPrimero(cuit) || igual(clave(r), cuit)) {
            h = {true, r};
            resultado = 1;
            return;
        }
        if (trampa.abandonada())
            return;
        trampa.paso([&] { r = leer(n); });
        if (igual(clave(r), cuit)) {
            h = {true, r};
            resultado = int(n);
            return;
        }
        long lo = 1, hi = n;
        bool primero = true;
        for (int sondeos = 1; sondeos <= PadronPercepcion::MaximoSondeos && !trampa.abandonada(); ++sondeos) {
            const long m =
                primero ? redondeoPar(double(hi - lo + 1) / 2 + lo) : redondeoPar(double(hi - lo) / 2 + lo);
            primero = false;
            trampa.paso([&] { r = leer(m); });
            const QString k = clave(r);
            if (igual(k, cuit)) {
                h = {true, r};
                resultado = int(m);
                return;
            }
            if (k.compare(cuit, Qt::CaseInsensitive) > 0)
                hi = m;
            else
                lo = m;
        }
    };
    return buscar("BuscaCuitPadronIIBBPciaBsAs", QStringLiteral("PadronRGSPer"), Provincia, busqueda, Fecha,
                  Archivo, CuitBuscado, FechaEmision, FechaValidaDesde, FechaValidaHasta,
                  AlicuotaDePercepcion, AlicuotaDeRetencion);
}

int BuscaCuitPadronIIBBAGIP(const QString &Fecha, QString &Archivo, QString &CuitBuscado,
                            QString &FechaEmision, QString &FechaValidaDesde, QString &FechaValidaHasta,
                            Moneda &AlicuotaDePercepcion, Moneda &AlicuotaDeRetencion)
{
    const auto busqueda = [](QFile &f, Hallazgo &h, QString &cuit, int &resultado,
                             ModGlobal::Trampa &trampa) {
        // The key is compared on the line's bytes; only the matching line is decoded.
        QByteArray buscado;
        bool primero = false;
        bool limpio = false;
        // One step for the whole reading: a retry goes on from the line that failed.
        trampa.paso([&] {
            while (!f.atEnd()) {
                QByteArray linea = f.readLine();
                if (linea.isEmpty() && f.error() != QFileDevice::NoError)
                    throw ErrorVB(57, QStringLiteral("Error de E/S en el dispositivo"));
                if (!limpio) {
                    cuit = limpiaCuit(cuit);
                    primero = esElPrimero(cuit);
                    buscado = Ini::aAnsi(cuit);
                    limpio = true;
                }
                const QByteArrayView clave =
                    linea.size() > Ciudad.cuit
                        ? QByteArrayView(linea)
                              .sliced(Ciudad.cuit)
                              .first(std::min<qsizetype>(LargoCuit, linea.size() - Ciudad.cuit))
                        : QByteArrayView();
                if (primero ||
                    (clave.size() == buscado.size() && clave.compare(buscado, Qt::CaseInsensitive) == 0)) {
                    while (linea.endsWith('\n') || linea.endsWith('\r'))
                        linea.chop(1);
                    h = {true, linea};
                    resultado = 1;
                    return;
                }
            }
        });
    };
    return buscar("BuscaCuitPadronIIBBAGIP", QStringLiteral("ARDJU008"), Ciudad, busqueda, Fecha, Archivo,
                  CuitBuscado, FechaEmision, FechaValidaDesde, FechaValidaHasta, AlicuotaDePercepcion,
                  AlicuotaDeRetencion);
}

} // namespace Ventas
