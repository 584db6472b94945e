/*
 * Prints one stored document on a kitchen, bar or full ticket. The printer's record gives the port
 * and the optional sections; the document's header and lines come from the database, and each
 * section is composed as bytes and written to the port in the order of the paper. The sections run
 * as separate steps of one error trap, which the line loop consults before going on. The port is
 * opened before the database is read, so a printer that cannot be reached costs no query.
 */
#include "output/kitchen/imprime_en_comandera.h"

#include "db/db_dll.h"
#include "document/stock/stock_insumos.h"
#include "output/kitchen/comandera.h"
#include "output/kitchen/puerto_ticket.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

#include <cmath>

namespace ModImprimeEnComandera {

namespace {

const QString Rutina = QStringLiteral("ImprimeEnComandera");
const QString TituloAviso = QStringLiteral("Aviso al operador!!");

// Null becomes an empty text, so callers can trim it or search it without testing first.
QString texto(const Valor &v)
{
    return ToziJix2::ValorNoNulo(v).textoNoNulo();
}

// A field's number: null or empty 0.
double numero(const Valor &v)
{
    if (v.esNumerico())
        return v.CDbl();
    return ToziJix2::TextoANumero(texto(v));
}

// "###0.00": at least one integer digit, two decimals, the regional comma.
QString dosDecimales(const Valor &v)
{
    return ModGlobal::FmtMoneda(v, 2);
}

// Unit price times quantity, rounded to cents half to even.
Moneda importeLinea(Moneda precio, double cantidad)
{
    // Moneda's raw value counts ten-thousandths, so 100 of them are one cent. 2.50 x 0.25 is 6250
    // raw: 62 cents and a rest of 50, and as 62 is even it stays 0.62. 0.75 x 0.5 is 3750 raw: 37
    // is odd, so it goes to 0.38. The rest keeps the sign of the amount, so negative amounts round
    // alike.
    const std::int64_t crudo = Moneda::desdeDouble(precio.aDouble() * cantidad).crudo();
    std::int64_t centavos = crudo / 100;
    const std::int64_t resto = crudo % 100;
    if (std::llabs(resto) > 50 || (std::llabs(resto) == 50 && centavos % 2 != 0))
        centavos += resto > 0 ? 1 : -1;
    return Moneda::desdeCrudo(centavos * 100);
}

// Record fields keep their full width, so without this a field of nothing but fill would not count
// as blank and its default would not be used.
QString campoLimpio(const QString &campo)
{
    return ModGlobal::LimpiaTextoFijo(campo).trimmed();
}

// One ticket line: its text in the printer's code page and LF.
QByteArray linea(const QString &t)
{
    return Ini::aAnsi(t) + '\n';
}

void avisoPuerto(const QString &puerto)
{
    Dialogos::MsgBox(
        QStringLiteral("Error de Comunicacion con el Puerto seleccionado (") + puerto +
            QStringLiteral(") verifiquelo y vuelva a intentarlo. EL COMPROBANTE NO SE HA IMPRESO"),
        vbCritical, TituloAviso);
}

} // namespace

QString ArmaLineaImporte(const QString &Texto, Moneda Importe, double AnchoLinea)
{
    const int columna = std::max(0, int(AnchoLinea) - 9);
    return Texto.left(columna).leftJustified(columna, u' ') + QStringLiteral("$ ") +
           dosDecimales(Valor(Importe)).rightJustified(7, u' ');
}

// "Comandera : COCINA" gives "COCINA". A destination with nothing after the prefix gives an empty
// name, which LeeComandera takes as the workstation's first named printer.
QString NombreComanderaDestino(const QString &Destino)
{
    QString nombre = Destino;
    nombre.remove(QStringLiteral("Comandera :"), Qt::CaseInsensitive);
    return nombre.trimmed();
}

// With Cocina or Barra it is a preparation ticket: only the quantities still pending for that
// place, without prices, total or footer. With neither it is the full ticket, with every line
// priced. The three early returns happen before a recordset is opened and with no port open, so
// they have nothing to close.
void ImprimeEnComandera(const QString &TC, const QString &IdComprobante, const QString &Destino, bool Cocina,
                        bool Barra)
{
    using ModGlobal::gComandera;
    using ModGlobal::RegistroComandera;

    bool encontrada = false;
    ModGlobal::LeeComandera(encontrada, NombreComanderaDestino(Destino));
    if (!encontrada) {
        Dialogos::MsgBox(
            QStringLiteral(
                "No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"),
            vbCritical, QStringLiteral("Aviso al operador!!! - 7"));
        return;
    }
    // A copy, so the ticket keeps one set of options even if another search overwrites the global
    // meanwhile.
    const RegistroComandera r = gComandera;
    const bool preparacion = Cocina || Barra;
    const bool detallada = RegistroComandera::activo(r.LineaDetallada);

    std::unique_ptr<PuertoTicket> puerto = Cocina::crearPuerto();
    // One trap spans the whole ticket, so the later tests of abandonada also see what happened in
    // earlier steps.
    ModGlobal::Trampa t(Rutina);
    t.paso([&] {
        // "COM3" leaves 3. A blank field or one with other text does not convert and goes to
        // errorTipos.
        QString p = campoLimpio(r.Puerto);
        p.remove(QStringLiteral("COM"), Qt::CaseInsensitive);
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        if (!ok)
            ErroresVB::errorTipos();
        puerto->FijarPuerto(n);
    });
    if (t.abandonada())
        return;
    try {
        puerto->Abrir();
    } catch (...) {
        avisoPuerto(campoLimpio(r.Puerto));
        return;
    }

    DB_Dll &db = gDB_Dll();
    ADODB::Recordset cabecera;
    ADODB::Recordset lineas;
    auto escribir = [&](const QByteArray &bytes) { puerto->Escribir(bytes); };

    t.paso([&] {
        QString sql =
            QStringLiteral("SELECT * FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ? AND IDCOMPROBANTE = ?");
        db.AbrirRecordsetConParametros(sql, cabecera, {Valor(TC), Valor(IdComprobante)});
    });
    // The outer join keeps lines whose article is not in V_MA_ARTICULOS. Their TalleDefault is
    // null, so they appear on the full ticket but on neither preparation ticket. The order by ID
    // keeps the lines in a fixed sequence.
    t.paso([&] {
        QString sql = QStringLiteral(
            "SELECT V_MV_CpteInsumos.IDARTICULO,V_MV_CpteInsumos.DESCRIPCION,V_MV_CpteInsumos.CANTIDAD,"
            "V_MV_CpteInsumos.Cantidadpreparada,V_MV_CpteInsumos.CANTIDADAFACTURAR, "
            "V_MV_CpteInsumos.IMPORTE_S_IVA, V_MV_CpteInsumos.IMPORTE, V_MA_ARTICULOS.Pesable, "
            "V_MA_ARTICULOS.TalleDefault FROM V_MV_CPTEINSUMOS LEFT OUTER JOIN V_MA_ARTICULOS ON "
            "V_MV_CpteInsumos.IDARTICULO = V_MA_ARTICULOS.IDARTICULO WHERE V_MV_CpteInsumos.TC = ? AND "
            "V_MV_CpteInsumos.IDCOMPROBANTE = ? ORDER BY V_MV_CpteInsumos.ID");
        db.AbrirRecordsetConParametros(sql, lineas, {Valor(TC), Valor(IdComprobante)});
    });
    // A header field; a document whose header was not found fails here.
    auto deCabecera = [&](const char *campo) {
        // The state is tested first, because a failed query leaves no open recordset to ask for
        // Eof. Call this only inside a step, where the trap receives the error.
        if (cabecera.State() != ADODB::adStateOpen || cabecera.Eof() || cabecera.Bof())
            throw ErrorVB(3021, QStringLiteral("BOF o EOF es True, o el registro actual se eliminó"));
        return cabecera.Fields(QString::fromLatin1(campo)).Value();
    };

    if (RegistroComandera::activo(r.MuestraEmpresa))
        t.paso([&] {
            QString empresa = campoLimpio(r.TextoEmpresa);
            if (empresa.isEmpty())
                empresa = ModGlobal::Cfg(QStringLiteral("NOMBRE")).trimmed();
            escribir(AnchoCentrado + linea(empresa));
        });
    if (RegistroComandera::activo(r.MuestraDireccion))
        t.paso([&] {
            QString direccion = campoLimpio(r.TextoDireccion);
            if (direccion.isEmpty())
                direccion = ModGlobal::Cfg(QStringLiteral("CALLE")).trimmed() + u' ' +
                            ModGlobal::Cfg(QStringLiteral("NUMERO")).trimmed() + QStringLiteral(" - ") +
                            ModGlobal::Cfg(QStringLiteral("LOCALIDAD")).trimmed();
            escribir(NormalCentrado + linea(direccion));
        });
    t.paso([&] {
        escribir(NormalDerecha + linea({}) +
                 linea(Reloj::ahora().toString(QStringLiteral("dd/MM/yy HH:mm"))));
    });
    // As in the other steps, the write comes last, so a missing header fails before any part of
    // this line is sent. A null seller name just leaves "Mozo:" blank.
    t.paso([&] {
        const QString mesa = texto(deCabecera("transporte")).trimmed();
        const QString vendedor = texto(deCabecera("IdVendedor")).trimmed();
        const QString mozo =
            db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"), vendedor, QStringLiteral("NOMBRE"),
                          QStringLiteral("IdVendedor"), Valor(8), QString(), true, false)
                .textoNoNulo()
                .trimmed();
        escribir(linea(QStringLiteral("MESA:") + mesa + QStringLiteral("  Mozo:") + mozo));
    });
    if (RegistroComandera::activo(r.MuestraComprobante))
        t.paso([&] { escribir(NormalDerecha + linea(TC + u' ' + IdComprobante)); });
    if (RegistroComandera::activo(r.MuestraCliente))
        t.paso([&] {
            escribir(NormalIzquierda + linea(texto(deCabecera("nombre")).trimmed()) + linea({}) + linea({}));
        });

    // State guards against a query that did not open. A document without lines skips the loop and
    // still gets its headings and its end.
    while (!t.abandonada() && lineas.State() == ADODB::adStateOpen && !lineas.Eof()) {
        t.paso([&] {
            const QString descripcion = texto(lineas.Fields(QStringLiteral("DESCRIPCION")).Value());
            const Moneda precio =
                Moneda::desdeDouble(numero(lineas.Fields(QStringLiteral("IMPORTE")).Value()));
            const double cantidad = numero(lineas.Fields(QStringLiteral("CANTIDAD")).Value());
            const QString lugares = texto(lineas.Fields(QStringLiteral("TalleDefault")).Value());
            double aPreparar = cantidad;
            // More prepared (or billed) than ordered leaves nothing to prepare, as none does.
            if (Cocina) {
                // Ordered 3 with 1 prepared prints 2. The letter may stand anywhere in
                // TalleDefault, so an article with "CB" goes to both kitchen and bar. The return
                // leaves only this step, and the loop goes on with the next line.
                aPreparar = cantidad - numero(lineas.Fields(QStringLiteral("Cantidadpreparada")).Value());
                if (aPreparar <= 0 || !lugares.contains(u'C', Qt::CaseInsensitive))
                    return;
            }
            if (Barra) {
                aPreparar = cantidad - numero(lineas.Fields(QStringLiteral("CANTIDADAFACTURAR")).Value());
                if (aPreparar <= 0 || !lugares.contains(u'B', Qt::CaseInsensitive))
                    return;
            }
            // A weighable article's line holds its weighed quantity already: it prints as it stands.
            const double impresa = aPreparar;
            const Moneda importe = importeLinea(precio, impresa);
            // Without LineaDetallada no mode is sent here, so the line prints in the mode the
            // previous section left.
            QByteArray bytes = detallada ? NormalIzquierda : QByteArray();
            if (preparacion) {
                bytes += linea(dosDecimales(Valor(impresa)) + QStringLiteral("  ") +
                               descripcion.left(AnchoDescripcion));
                // A long description goes on in at most two more rows, and the text beyond three
                // widths is dropped. The indent of 6 matches a quantity such as "2,00" and its two
                // blanks.
                for (int desde = AnchoDescripcion; desde < 3 * AnchoDescripcion && desde < descripcion.size();
                     desde += AnchoDescripcion)
                    bytes += linea(QString(6, u' ') + descripcion.mid(desde, AnchoDescripcion));
            } else {
                // For 2 units at 12,50 this is "[2,00 X $ 12,50]", 16 characters. On a single row
                // that and a blank leave 7 of the 24 text places for the description; the detailed
                // form gives it all 24 on a second row.
                const QString precioYCantidad = u'[' + dosDecimales(Valor(impresa)) +
                                                QStringLiteral(" X $ ") + dosDecimales(Valor(precio)) + u']';
                if (detallada)
                    bytes += linea(precioYCantidad) + linea(ArmaLineaImporte(descripcion, importe, 33));
                else
                    bytes += linea(ArmaLineaImporte(precioYCantidad + u' ' + descripcion, importe, 33));
            }
            escribir(bytes);
        });
        // Advancing outside the step matters: a line skipped by an early return must still move
        // on, or the loop would never end.
        if (!t.abandonada())
            lineas.MoveNext();
    }

    t.paso([&] { escribir(linea({}) + linea({}) + AnchoDerecha); });
    // The total is the header's own Importe, not a sum of the printed lines. 150 prints as "TOTAL
    // $" and "150,00" padded to 9 places. A preparation ticket gets a blank line in its place.
    t.paso([&] {
        if (preparacion)
            escribir(linea({}));
        else
            escribir(linea(QStringLiteral("TOTAL $") +
                           dosDecimales(Valor(Moneda::desdeDouble(numero(deCabecera("Importe")))))
                               .rightJustified(9, u' ')));
    });
    t.paso([&] {
        QByteArray bytes = linea({});
        if (Cocina)
            bytes += linea(QStringLiteral("** COCINA **"));
        if (Barra)
            bytes += linea(QStringLiteral("** BARRA **"));
        escribir(bytes + linea({}) + linea({}));
    });
    if (RegistroComandera::activo(r.MuestraPie) && !preparacion)
        t.paso([&] { escribir(NormalCentrado + linea(campoLimpio(r.TextoPie))); });
    t.paso([&] { escribir(linea({}) + linea({}) + linea({}) + Corte); });
    // These run outside the steps, so the port and both recordsets are closed even when the trap
    // was abandoned halfway.
    puerto->Cerrar();
    db.CierraRecordset(lineas);
    db.CierraRecordset(cabecera);
}

} // namespace ModImprimeEnComandera
