#include "output/reports/impresora_fiscal.h"

#include "document/servicios/impresora_comprobante.h"
#include "document/stock/stock_insumos.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/valor.h"

#include <QDir>
#include <QFile>

namespace ModGlobal {

KD_GLOBAL(RegistroImpresoraFiscal, gImpresoraFiscal);

namespace {

struct Campo {
    QString RegistroImpresoraFiscal::*miembro;
    int desde;
    int ancho;
};

// The fields by byte offset and width, in record order.
const Campo Campos[] = {
    {&RegistroImpresoraFiscal::Clave, 0, 254},       {&RegistroImpresoraFiscal::Modelo, 254, 150},
    {&RegistroImpresoraFiscal::Campo3, 404, 150},    {&RegistroImpresoraFiscal::Puerto, 554, 5},
    {&RegistroImpresoraFiscal::Campo5, 559, 5},      {&RegistroImpresoraFiscal::Campo6, 564, 3},
    {&RegistroImpresoraFiscal::Campo7, 567, 1},      {&RegistroImpresoraFiscal::Apertura1, 568, 1},
    {&RegistroImpresoraFiscal::Apertura2, 569, 1},   {&RegistroImpresoraFiscal::Apertura3, 570, 3},
    {&RegistroImpresoraFiscal::Apertura4, 573, 1},   {&RegistroImpresoraFiscal::AnchoClienteTx, 574, 3},
    {&RegistroImpresoraFiscal::AnchoItemTx, 577, 3}, {&RegistroImpresoraFiscal::CodigoTarea, 580, 1},
    {&RegistroImpresoraFiscal::PartirTexto, 581, 1}, {&RegistroImpresoraFiscal::Campo16, 582, 1},
    {&RegistroImpresoraFiscal::Campo17, 583, 2},
};

int numeroInicial(const QString &texto)
{
    return int(Valor::Val(texto));
}

bool esS(const QString &campo)
{
    return campo.trimmed().toUpper() == u"S";
}

} // namespace

RegistroImpresoraFiscal RegistroImpresoraFiscal::desdeBytes(const QByteArray &bytes)
{
    RegistroImpresoraFiscal r;
    for (const Campo &c : Campos)
        r.*(c.miembro) = Ini::desdeAnsi(bytes.mid(c.desde, c.ancho));
    return r;
}

QString RegistroImpresoraFiscal::PuertoFiscal() const
{
    const QString p = LimpiaTextoFijo(Puerto);
    return p.isEmpty() ? QStringLiteral("COM1") : p;
}

int RegistroImpresoraFiscal::AnchoCliente() const
{
    const int ancho = numeroInicial(LimpiaTextoFijo(AnchoClienteTx));
    return ancho == 0 ? 40 : ancho;
}

int RegistroImpresoraFiscal::AnchoItem() const
{
    if (LimpiaTextoFijo(Modelo).contains(QStringLiteral("TM-2000"), Qt::CaseInsensitive))
        return 20;
    const int ancho = numeroInicial(AnchoItemTx.trimmed().toUpper());
    return ancho > 1 ? ancho : 20;
}

bool RegistroImpresoraFiscal::ConCodigoTarea() const
{
    return esS(CodigoTarea);
}

bool RegistroImpresoraFiscal::PartirEnLineas() const
{
    return esS(PartirTexto);
}

void LeeImpresoraFiscal(bool &Hallado)
{
    QFile archivo(Ini::rutaLocal(QDir(Ini::carpetaPrograma()).filePath(ArchivoImpresoraFiscal)));
    if (!archivo.exists() || !archivo.open(QIODevice::ReadOnly))
        return;
    const QString estacion = ClaveEstacionImpresion().trimmed();
    const qint64 registros = archivo.size() / RegistroImpresoraFiscal::Largo;
    for (qint64 n = 0; n < registros; ++n) {
        const QByteArray bytes = archivo.read(RegistroImpresoraFiscal::Largo);
        if (bytes.size() < RegistroImpresoraFiscal::Largo)
            return;
        RegistroImpresoraFiscal r = RegistroImpresoraFiscal::desdeBytes(bytes);
        gImpresoraFiscal = r;
        if (LimpiaTextoFijo(r.Clave).compare(estacion, Qt::CaseInsensitive) != 0)
            continue;
        if (LimpiaTextoFijo(r.Modelo).isEmpty())
            continue;
        Hallado = true;
        return;
    }
}

} // namespace ModGlobal
