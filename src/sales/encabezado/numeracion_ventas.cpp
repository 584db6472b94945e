#include "sales/encabezado/numeracion_ventas.h"

#include "db/modglobal_sesion.h"
#include "document/numeracion/ast.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <initializer_list>
#include <optional>

namespace Ventas {

namespace {

// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaFiscal);
constexpr const char *GanchoProgramaFiscal = "Ventas::ProgramaFiscal";
KD_GANCHO(GanchoProgramaFiscal, [] { return g_programaFiscal.has_value(); });

using AyudasVentas::igualesRecortados;
using AyudasVentas::unoDeRecortado;

// The header field of a DataField; a missing one is an error of the step that wants it.
CampoEncabezado &campoNumeracion(EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    if (i < 0)
        throw ErrorVB(340, QStringLiteral("El elemento %1 de la matriz de controles no existe")
                               .arg(QLatin1String(dataField)));
    return f.txtfields[std::size_t(i)];
}

// The business unit cleaned of fill characters, in the four-character form units are stored in.
QString limpiaUnidad(const QString &unidad)
{
    QString r = unidad;
    r.remove(QChar(u'\0')).remove(QChar(u'\u00FF')).remove(QChar(u'\r')).remove(QChar(u'\n'));
    return r.trimmed().isEmpty() ? QString() : ToziJix2::CodigoFormateado(r);
}

using AyudasVentas::conCeros;

// A point of sale in four digits; a text that is not a whole number stays as it is.
QString cuatroDigitos(const QString &sucursal)
{
    bool ok = false;
    const qint64 n = sucursal.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? conCeros(n, 4) : sucursal;
}

// The first row's first column of a query with bound values; an empty text for no row or a null.
// Raises when the query cannot be read.
Valor primerValor(DB_Dll &db, const QString &sql, const QList<Valor> &valores, bool *hayFila = nullptr)
{
    QString sentencia = sql;
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sentencia, rs, valores);
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudo leer la tabla de comprobantes."));
    Valor v;
    const bool fila = !rs.Eof();
    if (fila)
        v = rs.Fields(0).Value();
    db.CierraRecordset(rs);
    if (hayFila)
        *hayFila = fila;
    return v;
}

LectorAjuste lector(const LadoNumeracion &l)
{
    return l.cfg ? l.cfg : LectorCfg();
}

bool esProgramaFiscal(const LadoNumeracion &l)
{
    const QString fiscal = ProgramaFiscal().trimmed();
    const QString programa = l.programa.isEmpty() ? ToziJix2::NombreEjecutable() : l.programa;
    return !fiscal.isEmpty() && fiscal.startsWith(QLatin1String("FS"), Qt::CaseInsensitive) &&
           igualesRecortados(programa, fiscal);
}

// The letters configured for the type: LETRAS of its first book, of the form's business unit when
// the form names one (then of a book without unit when that gives none).
QString letrasDelTipo(LadoNumeracion &l, const QString &tipo, bool porUnidad)
{
    const QString base = QStringLiteral("SELECT LETRAS FROM V_TA_CPTE WHERE LTRIM(RTRIM(CODIGO)) = ?");
    const QString orden = QStringLiteral(" ORDER BY TALONARIO");
    const QString unidad = l.LblUneg.trimmed();
    if (!porUnidad || unidad.isEmpty())
        return primerValor(l.db, base + orden, {Valor(tipo)}).textoNoNulo();
    QString letras = primerValor(l.db, base + QStringLiteral(" AND UNEGOCIO = ?") + orden,
                                 {Valor(tipo), Valor(ToziJix2::CodigoFormateado(unidad))})
                         .textoNoNulo();
    if (letras.isEmpty())
        letras = primerValor(l.db,
                             base + QStringLiteral(" AND (UNEGOCIO IS NULL OR LTRIM(RTRIM(UNEGOCIO)) = '')") +
                                 orden,
                             {Valor(tipo)})
                     .textoNoNulo();
    return letras;
}

// The points of sale the settings give to electronic documents (the credit family's too).
bool esPuntoElectronico(const LectorAjuste &cfg, const QString &sucursal)
{
    const double n = Valor::Val(sucursal);
    if (sucursal.trimmed().isEmpty() || n == 0)
        return false;
    for (const char *clave : {"PV_eFacturaCredito", "PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2",
                              "PV_EFACTURA3", "PV_EFACTURA4"}) {
        const QString pv = cfg(QLatin1String(clave)).trimmed();
        if (!pv.isEmpty() && Valor::Val(pv) == n)
            return true;
    }
    return false;
}

// The point of sale of the first book of a paper invoice or note: the type's books in the order the
// book choice visits them (the unit's before those without unit, each by book number), the first
// whose point of sale is not an electronic one; empty when every book is electronic. The numbering
// check adds electronic books to these types, and a paper document must never take one.
QString puntoDePapel(DB_Dll &db, const LectorAjuste &cfg, const QString &tipo, const QString &unidad)
{
    QString sql = QStringLiteral("SELECT A_SUC_DEFAULT FROM V_TA_CPTE WHERE LTRIM(RTRIM(CODIGO)) = ?");
    QList<Valor> valores{Valor(tipo.trimmed())};
    if (unidad.trimmed().isEmpty()) {
        sql += QStringLiteral(" ORDER BY TALONARIO");
    } else {
        sql += QStringLiteral(" AND (UNEGOCIO = ? OR UNEGOCIO = '' OR UNEGOCIO IS NULL) ORDER BY "
                              "UNEGOCIO DESC, TALONARIO");
        valores << Valor(ToziJix2::CodigoFormateado(unidad));
    }
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() != ADODB::adStateOpen)
        throw ErrorVB(3704, QStringLiteral("No se pudo leer la tabla de comprobantes."));
    QString r;
    for (; r.isEmpty() && !rs.Eof(); rs.MoveNext()) {
        const QString pv = rs.Fields(0).Value().textoNoNulo().trimmed();
        if (Valor::Val(pv) > 0 && !esPuntoElectronico(cfg, pv))
            r = cuatroDigitos(pv);
    }
    db.CierraRecordset(rs);
    return r;
}

} // namespace

QString ProgramaFiscal()
{
    if (!g_programaFiscal) {
        EstadoGlobal::faltaGancho(GanchoProgramaFiscal);
        return {};
    }
    return *g_programaFiscal;
}

void FijarProgramaFiscal(const QString &nombre)
{
    g_programaFiscal = nombre;
}

QString SiguienteNumeroLibre(DB_Dll &db, const QString &TC, const QString &Sucursal)
{
    const QString ultimo =
        primerValor(db,
                    QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_CPTE WHERE TC = ? AND "
                                   "SUBSTRING(IDCOMPROBANTE, 1, 4) = ?"),
                    {Valor(TC.trimmed()), Valor(cuatroDigitos(Sucursal))})
            .textoNoNulo();
    if (ultimo.trimmed().isEmpty())
        return QStringLiteral("00000001");
    return conCeros(qint64(Valor::Val(ultimo.mid(4, 8))) + 1, 8);
}

void AsignarNumeroComprobante(LadoNumeracion &l, bool Reasignar)
{
    EstadoVentas &f = l.f;
    DB_Dll &db = l.db;
    const LectorAjuste cfg = lector(l);
    ModGlobal::TrampaErrores t(QStringLiteral("AsignarNumeroComprobante"),
                               [&db](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return int(db.TratamientoErrores(e, std::nullopt, rutina));
                               });
    t.transaccionAbierta(db.gCnn());

    // 1.
    t.paso([&] { ModGlobal::gUnidadNegocio = limpiaUnidad(ModGlobal::gUnidadNegocio); });

    // 2. A stored document being changed keeps its identifier; the operator may edit it.
    bool fin = false;
    t.paso([&] {
        if (f.mModificacionRemitos || f.mModificacionPedidos || f.mModificacionFacturas ||
            f.mModificacionRecepcion) {
            campoNumeracion(f, "SUCURSAL").Enabled = true;
            campoNumeracion(f, "NUMERO").Enabled = true;
            campoNumeracion(f, "LETRA").Enabled = true;
            fin = true;
        }
    });
    if (fin || t.abandonada())
        return;

    // 3.
    QString condIva, tipo;
    t.paso([&] {
        condIva = campoNumeracion(f, "CONDICIONIVA").Text.trimmed();
        tipo = f.FNTC();
    });
    if (tipo.isEmpty() || t.abandonada())
        return;

    // 4. The letter.
    QString letra, letraCondicion;
    t.paso([&] {
        letra = ast::LetraComprobante(l.mCondIvaEmpresa, condIva);
        if (igualesRecortados(letra, QStringLiteral("B")) && Valor::Val(condIva) == 7)
            letra = QStringLiteral("E");
        letraCondicion = letra;
    });
    t.paso([&] {
        if (unoDeRecortado(tipo, {"FC", "NC", "ND"})) {
            const QString letras = letrasDelTipo(l, tipo, true).trimmed();
            if (letras.size() == 1 && !igualesRecortados(letras, QStringLiteral("A")) &&
                !igualesRecortados(letras, QStringLiteral("B")))
                letra = letras;
        } else if (unoDeRecortado(tipo, {"RM", "NP", "TK", "FP"})) {
            const QString letras = letrasDelTipo(l, tipo, false).trimmed();
            letra = letras.isEmpty() ? QStringLiteral("X") : letras.left(1);
            if (f.mRemitoTR)
                letra = QStringLiteral("R");
        }
    });
    t.paso([&] {
        if (f.mRemitoTransferencia && AjusteSi(cfg, QStringLiteral("RemitosTransferenciaX")))
            letra = QStringLiteral("X");
    });

    QString sucursal, numero;
    const bool interna =
        unoDeRecortado(tipo, {"RM", "FP"}) && TipoDeItem(f.TextoTC(), f.mModificacionFacturas).sucursal9999;
    if (interna) {
        // 5. The internal point of sale has no book.
        t.paso([&] {
            sucursal = QStringLiteral("9999");
            letra = QStringLiteral("X");
            numero = SiguienteNumeroLibre(db, tipo, sucursal);
        });
    } else {
        // 6. The electronic point of sale, unless the header already shows one of the settings'.
        t.paso([&] {
            if (!gEsCpteElectronico)
                return;
            const QString actual = campoNumeracion(f, "SUCURSAL").Text.trimmed();
            bool llamar = true;
            if (gEsCpteMiPyme) {
                const QString credito = cfg(QStringLiteral("PV_eFacturaCredito")).trimmed();
                llamar = !credito.isEmpty() && !igualesRecortados(actual, credito);
            } else {
                for (const char *clave :
                     {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
                    const QString pv = cfg(QLatin1String(clave)).trimmed();
                    if (!pv.isEmpty() && igualesRecortados(actual, pv)) {
                        llamar = false;
                        break;
                    }
                }
            }
            if (!llamar)
                return;
            if (l.SucursalEFC)
                l.SucursalEFC();
            else
                SucursalEFC(l);
        });
        // 7. The book's number.
        t.paso([&] {
            const QString pedida = QStringLiteral("*") + letra;
            letra = pedida;
            sucursal = campoNumeracion(f, "SUCURSAL").Text;
            const QString pedidaSucursal = sucursal;
            const QString fecha = campoNumeracion(f, "FECHA").Text;
            bool modifica = false;
            const QString unidad = ModGlobal::gUnidadNegocio;
            // A paper invoice or note takes a paper point of sale, always: one of the electronic
            // ones left in the header (from an electronic type chosen before) is not its own, and a
            // book the choice gives at an electronic one (the numbering check's, of the unit) is
            // passed over for the type's first paper book.
            const bool papel = !gEsCpteElectronico && unoDeRecortado(tipo, {"FC", "NC", "ND"});
            if (papel && esPuntoElectronico(cfg, sucursal))
                sucursal.clear();
            ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, fecha, unidad,
                                         gEsCpteElectronico, nullptr, db);
            // An electronic document takes its electronic point of sale, never the paper one the
            // book choice falls back to while the type has no book there (the numbering check
            // against the agency creates them, and it may not have reached the agency yet).
            const QString electronica = cuatroDigitos(pedidaSucursal);
            if (l.AltaTalonarioElectronico && gEsCpteElectronico && esPuntoElectronico(cfg, electronica) &&
                !esPuntoElectronico(cfg, sucursal)) {
                l.AltaTalonarioElectronico(tipo, electronica, unidad);
                sucursal = electronica;
                numero.clear();
                letra = pedida;
                ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, fecha, unidad,
                                             gEsCpteElectronico, nullptr, db);
            }
            if (papel && esPuntoElectronico(cfg, sucursal)) {
                const QString propia = puntoDePapel(db, cfg, tipo, unidad);
                if (!propia.isEmpty()) {
                    sucursal = propia;
                    numero.clear();
                    letra = pedida;
                    ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, fecha, unidad,
                                                 gEsCpteElectronico, nullptr, db);
                }
            }
            if (letra.startsWith(u'*'))
                letra.remove(0, 1);
        });
        if (Reasignar) {
            t.paso([&] {
                bool usado = false;
                primerValor(db,
                            QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = ? AND "
                                           "IDCOMPROBANTE = ?"),
                            {Valor(tipo), Valor(sucursal + numero + letra)}, &usado);
                if (usado)
                    numero = SiguienteNumeroLibre(db, tipo, sucursal);
            });
        }
    }

    // 9. The identifier into the header.
    t.paso([&] {
        ModGlobal::gUnidadNegocio = limpiaUnidad(ModGlobal::gUnidadNegocio);
        campoNumeracion(f, "SUCURSAL").Text = conCeros(ToziJix2::TextoAEntero(sucursal), 4);
        campoNumeracion(f, "NUMERO").Text = conCeros(ToziJix2::TextoAEntero(numero), 8);
        campoNumeracion(f, "LETRA").Text = letra.trimmed();
        QString descripcion;
        if (!condIva.isEmpty())
            descripcion =
                primerValor(db,
                            QStringLiteral("SELECT DESCRIPCION FROM TA_CONDIVA WHERE LTRIM(RTRIM(CODIGO)) "
                                           "= ?"),
                            {Valor(condIva.trimmed())})
                    .textoNoNulo();
        campoNumeracion(f, "LETRA").Ayuda =
            AyudaLetra(l.mCondIvaEmpresa, condIva, descripcion, letraCondicion, letra);
    });

    // 10. Whether the operator may change it.
    t.paso([&] {
        bool hay = false;
        const Valor v = primerValor(
            db,
            QStringLiteral("SELECT MODIFICANUMERACION FROM V_TA_CPTE WHERE LTRIM(RTRIM(CODIGO)) = ? ORDER BY "
                           "TALONARIO"),
            {Valor(tipo)}, &hay);
        bool habilitar = false;
        if (hay) {
            if (v.esNull())
                throw ErrorVB(94, QStringLiteral("Uso no válido de Null"));
            // Read as the books read it: yes unless a "no" word, "0" or empty.
            habilitar = ModGlobal::TextoABooleano(v.textoNoNulo().trimmed(), true);
        }
        campoNumeracion(f, "SUCURSAL").Enabled = habilitar;
        campoNumeracion(f, "NUMERO").Enabled = habilitar;
        campoNumeracion(f, "LETRA").Enabled = habilitar;
    });

    // 11. A default warehouse, outside the whole-document validation.
    if (!f.mValidacionFinal) {
        t.paso([&] {
            CampoEncabezado &deposito = campoNumeracion(f, "IDDEPOSITO");
            if (!deposito.Text.trimmed().isEmpty())
                return;
            QString d = db.DatosTabla(QStringLiteral("V_TA_CPTE"), f.FNTC(), QStringLiteral("IdDeposito"),
                                      QStringLiteral("Codigo"))
                            .textoNoNulo()
                            .trimmed();
            if (d.isEmpty())
                d = cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed();
            deposito.Text = d;
        });
        t.paso([&] {
            CampoEncabezado &deposito = campoNumeracion(f, "IDDEPOSITO");
            if (!deposito.Text.trimmed().isEmpty())
                return;
            deposito.Text =
                db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"), campoNumeracion(f, "IdVendedor").Text,
                              QStringLiteral("IdDeposito"), QStringLiteral("IdVendedor"))
                    .textoNoNulo()
                    .trimmed();
        });
    }

    // 12. The fiscal printer numbers its own documents.
    t.paso([&] {
        if (esProgramaFiscal(l) && !gEsCpteElectronico && unoDeRecortado(tipo, {"FC", "TK", "TKFC", "NC"}) &&
            l.mDestinoFiscal)
            campoNumeracion(f, "NUMERO").Text.clear();
    });
}

DocumentoVenta DocumentoRenumerado(const DocumentoVenta &d, const FuenteRenumeracion &fuente)
{
    DB_Dll &db = fuente.db;
    const QString tipo = d.encabezado.tipoBase.trimmed();
    QString sucursal = d.numero.sucursal.trimmed(), numero, letra = d.numero.letra.trimmed();
    if (unoDeRecortado(tipo, {"RM", "FP"}) && cuatroDigitos(sucursal) == QLatin1String("9999")) {
        numero = SiguienteNumeroLibre(db, tipo, sucursal); // the internal point of sale has no book
    } else {
        letra = QStringLiteral("*") + letra;
        bool modifica = false;
        ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, QString(), fuente.unidad,
                                     fuente.electronica, nullptr, db);
        if (letra.startsWith(u'*'))
            letra.remove(0, 1);
        bool usado = false;
        primerValor(
            db, QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(tipo), Valor(sucursal + numero + letra)}, &usado);
        if (usado)
            numero = SiguienteNumeroLibre(db, tipo, sucursal);
    }
    DocumentoVenta r = d;
    r.numero = {conCeros(ToziJix2::TextoAEntero(sucursal), 4), conCeros(ToziJix2::TextoAEntero(numero), 8),
                letra.trimmed()};
    return r;
}

QString AyudaLetra(const QString &condIvaEmpresa, const QString &condIvaCliente, const QString &descripcion,
                   const QString &letraCondicion, const QString &letra)
{
    const QString final = letra.trimmed();
    QString r;
    if (igualesRecortados(ast::LetraComprobante(condIvaEmpresa, condIvaCliente), QStringLiteral("C")))
        r = QStringLiteral("Letra %1: la empresa no es Responsable Inscripto").arg(letraCondicion.trimmed());
    else if (condIvaCliente.trimmed().isEmpty())
        r = QStringLiteral("Letra %1: el cliente no tiene condición de IVA").arg(letraCondicion.trimmed());
    else
        r = QStringLiteral("Letra %1 por la condición de IVA del cliente: %2")
                .arg(letraCondicion.trimmed(),
                     (condIvaCliente.trimmed() + u' ' + descripcion.trimmed()).trimmed());
    if (!igualesRecortados(final, letraCondicion))
        r += QStringLiteral("; el talonario del comprobante da la letra %1").arg(final);
    return r;
}

void SucursalEFC(LadoNumeracion &l)
{
    EstadoVentas &f = l.f;
    DB_Dll &db = l.db;
    const LectorAjuste cfg = lector(l);
    QString electronicaPropia, documentoPropio;
    QString &electronica = l.mSucursalElectronica ? *l.mSucursalElectronica : electronicaPropia;
    QString &documento = l.mSucursalDocumento ? *l.mSucursalDocumento : documentoPropio;
    const auto marcaElectronica = [&] {
        f.esElectronica = true;
        if (l.esElectronicaCmn)
            *l.esElectronicaCmn = true;
    };
    const auto paraDocumento = [&](const QString &pv) {
        return l.mSucursalUnegocio.trimmed().isEmpty() ? pv : l.mSucursalUnegocio;
    };

    // 1. The business unit's own point of sale.
    const QString unidad = l.LblUneg.trimmed();
    const bool usaEfc =
        ModGlobal::TextoABooleano(db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad,
                                                QStringLiteral("Usaefc"), QStringLiteral("Codigo"))
                                      .textoNoNulo(),
                                  false);
    QString pdv;
    if (usaEfc) {
        pdv = db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("PDV"),
                            QStringLiteral("Codigo"))
                  .textoNoNulo()
                  .trimmed();
        electronica = cuatroDigitos(pdv);
        if (!pdv.isEmpty()) {
            documento = paraDocumento(electronica);
            campoNumeracion(f, "Sucursal").Text = documento;
            marcaElectronica();
            return;
        }
    }

    // 2. The user's own point of sale, when it is one of the electronic ones.
    const QString sucOT =
        db.DatosTabla(QStringLiteral("TA_Usuarios"), ModGlobal::gUsuarioLogeado, QStringLiteral("SucOT"),
                      QStringLiteral("Nombre"), Valor(8), QString(), true, true)
            .textoNoNulo()
            .trimmed();
    if (Valor::Val(sucOT) > 0) {
        for (const char *clave :
             {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
            const QString pv = cfg(QLatin1String(clave)).trimmed();
            if (!pv.isEmpty() && igualesRecortados(pv, sucOT)) {
                electronica = sucOT;
                break;
            }
        }
    }

    // 3. and 4. The general setting; the credit family's own.
    const QString general = cfg(QStringLiteral("PV_eFactura")).trimmed();
    const QString credito = cfg(QStringLiteral("PV_eFacturaCredito")).trimmed();
    if (electronica.trimmed().isEmpty())
        electronica = general;
    if (gEsCpteMiPyme) {
        if (!credito.isEmpty())
            electronica = credito;
    } else if (!credito.isEmpty() && igualesRecortados(electronica, credito)) {
        electronica = general;
    }

    // 5. Last resort.
    if (electronica.trimmed().isEmpty()) {
        if (!usaEfc || pdv.isEmpty())
            return;
        electronica = pdv;
    }

    // 6. to 9.
    electronica = cuatroDigitos(electronica);
    documento = paraDocumento(electronica);
    if (!f.mModificacionFacturas)
        campoNumeracion(f, "Sucursal").Text = documento;
    marcaElectronica();
}

} // namespace Ventas
