// ClsCmnCptes: the accounting entry of a document's stock movement, and the cost-of-goods-sold entry
// of a sale. The entry account (the stock motive's account, or the sale motive's cost account) takes
// the whole amount on one side; the accounts of the articles take their costs on the other. The
// statements come back with their values bound, for the caller's batch.

#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/contabilidad/lectura_asiento_stock.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"

#include "document/servicios/textos_documento.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/soporte.h"

#include <map>

namespace {

using TextosDocumento::igual;

bool enLista(const QString &tc, std::initializer_list<const char *> lista)
{
    for (const char *t : lista)
        if (igual(tc, QLatin1String(t)))
            return true;
    return false;
}

struct Articulo {
    QString codigo; // as first collected, in its 25-character key form
    Moneda importe;
};

struct Linea {
    QString cuenta;
    Moneda importe;
    QString lado; // "D" or "H"
    int secuencia = 0;
};

} // namespace

ADODB::Guion ClsCmnCptes::GeneraAsientoStock(GrillaFlex &Grid, QString &eMotivoStock, QString &TC,
                                             QString &Suc, QString &Nro, const QString &Letra,
                                             const QString &fecha, bool &EsDebito, std::int16_t TipoMov,
                                             std::int32_t SoloRegistro, std::int16_t *secuencia,
                                             bool *Rechazado, bool BorraLineasAntes,
                                             const AvisoAsiento &Aviso)
{
    if (Rechazado)
        *Rechazado = false;
    if (!m_AsientosXStock)
        return {};
    return GeneraAsientoStock(LineasStockDeGrilla(Grid),
                              igual(Grid.objectName(), QStringLiteral("MSFlexGridDif")), eMotivoStock, TC,
                              Suc, Nro, Letra, fecha, EsDebito, TipoMov, SoloRegistro, secuencia, Rechazado,
                              BorraLineasAntes, Aviso);
}

ADODB::Guion ClsCmnCptes::GeneraAsientoStock(const QList<LineaStock> &articulosStock, bool deDiferencias,
                                             QString &eMotivoStock, QString &TC, QString &Suc, QString &Nro,
                                             const QString &Letra, const QString &fecha, bool &EsDebito,
                                             std::int16_t TipoMov, std::int32_t SoloRegistro,
                                             std::int16_t *secuencia, bool *Rechazado, bool BorraLineasAntes,
                                             const AvisoAsiento &Aviso)
{
    if (Rechazado)
        *Rechazado = false;
    if (!m_AsientosXStock)
        return {};
    DB_Dll &db = gDB_Dll();
    const QString titulo = QStringLiteral("Aviso al Operador");
    const auto aviso = [&](const QString &texto) {
        if (Aviso)
            Aviso(texto, titulo, vbInformation);
        else
            Dialogos::MsgBox(texto, vbOKOnly + vbInformation, titulo);
    };
    const auto rechazar = [&] {
        if (Rechazado)
            *Rechazado = true;
        return ADODB::Guion();
    };
    ModGlobal::TrampaErrores t(QStringLiteral("GenerarAsientoStock"),
                               [&db](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return int(db.TratamientoErrores(e, std::nullopt, rutina));
                               });
    t.transaccionAbierta(db.gCnn());

    // Types without a stock entry.
    const QString tc = TC.trimmed();
    if (TipoMov != 99 && enLista(tc, {"FC", "TK", "FKFC", "FP", "NC", "NCP", "ND"}))
        return {};
    if (enLista(tc, {"FCC", "FPC", "NCC", "LNCC", "NCCP", "NDC", "LNDC"}))
        return {};

    // Kind of entry: the value column, the motive and the side of the entry account.
    const bool grillaDif = deDiferencias;
    bool valorSinIva = false; // valued at the price without VAT, else at the cost
    // The motive of a setting is read with the entry's other data below (its own read when that
    // one fails).
    QString claveMotivo;
    const auto motivoDe = [&](const char *clave, bool debito) {
        if (!grillaDif)
            claveMotivo = QString::fromLatin1(clave);
        EsDebito = grillaDif ? !debito : debito;
    };
    bool sigue = true;
    t.paso([&] {
        switch (TipoMov) {
        case 1:
            motivoDe("MotivoStockRemito", true);
            return;
        case 2:
            motivoDe("MotivoStockComodato", true);
            return;
        case 3:
            motivoDe("MotivoStockTransferencias", true);
            return;
        case 4:
            motivoDe("MotivoStockTransferencias", false);
            return;
        case 5:
            valorSinIva = true;
            motivoDe("MotivoStockRecepcionOC", false);
            return;
        case 99:
            return;
        default:
            break;
        }
        if (igual(tc, QStringLiteral("RMC"))) {
            valorSinIva = true;
            motivoDe("MotivoStockRecepcionOC", false);
        } else if (enLista(tc, {"IR", "AJP", "SI"})) {
            EsDebito = false;
        } else if (enLista(tc, {"VS", "AJN"})) {
            EsDebito = true;
        } else {
            bool sinSigno = false;
            const std::int16_t signo = ObtieneSignoComprobante(TC, false, &sinSigno);
            if (sinSigno)
                throw ErrorVB(5, QStringLiteral("No se pudo obtener el signo del comprobante ") + tc);
            EsDebito = signo == 0;
        }
    });
    if (t.abandonada())
        return rechazar();

    // Cost of goods sold: a "CMV" document of its own, with the sale as its origin.
    QString tcOrigen, cpteOrigen;
    if (TipoMov == 99) {
        tcOrigen = ToziJix2::CodigoTipoComprobante(tc);
        cpteOrigen = Suc + Nro + Letra;
        if (enLista(tc, {"FC", "TK", "TKFC", "FP", "ND"}))
            EsDebito = true;
        else if (enLista(tc, {"NC", "NCFP"}))
            EsDebito = false;
        else
            return {};
        t.paso([&] {
            TC = QStringLiteral("CMV");
            ADODB::Connection &cn = db.gCnn();
            if (cn.State() == ADODB::adStateOpen && cn.nivelTransaccion() > 0) {
                const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(TC, QString(), QString(), Letra,
                                                                           ModGlobal::gUnidadNegocio, fecha);
                if (!n.ok) {
                    aviso(n.Mensaje);
                    sigue = false;
                    return;
                }
                Suc = n.Sucursal;
                Nro = n.Numero;
            } else {
                QString letra = Letra;
                bool modifica = false;
                ast::Obtener_Nro_Comprobante(TC, Suc, Nro, letra, modifica, true, fecha,
                                             ModGlobal::gUnidadNegocio, false);
            }
        });
        if (t.abandonada() || !sigue)
            return rechazar();
    }

    // The articles of the grid (or of the one row), each code once in its key form, with the sum of
    // its amounts.
    const auto recoger = [&](std::vector<Articulo> &articulos) {
        articulos.clear();
        QHash<QString, size_t> posicion; // case-folded code -> its article
        const auto agregar = [&](const LineaStock &l) {
            const QString codigo =
                ToziJix2::CodigoFormateado(l.codigo.trimmed(), ToziJix2::AnchoCodigoArticulo);
            const Moneda monto = (valorSinIva ? l.precioSinIva : l.costo).importe() * l.cantidad.importe();
            const QString plegado = codigo.toCaseFolded();
            if (const auto p = posicion.constFind(plegado); p != posicion.constEnd()) {
                articulos[*p].importe += monto;
                return;
            }
            posicion.insert(plegado, articulos.size());
            articulos.push_back({codigo, monto});
        };
        for (const LineaStock &l : articulosStock)
            if (SoloRegistro <= 0 || l.fila == SoloRegistro)
                agregar(l);
    };
    const auto codigosDe = [](const std::vector<Articulo> &articulos) {
        QStringList codigos;
        codigos.reserve(qsizetype(articulos.size()));
        for (const Articulo &a : articulos)
            codigos << a.codigo;
        return codigos;
    };

    // The entry account and description. The motive, the stored lines of the document, the register
    // type of its type and the accounts of its articles are read together, in one round trip, the
    // first time this step runs; each is then taken from that read by its own step below. When that read
    // fails, or on a Retry, each step reads on its own.
    QString cuentaAsiento, detalle;
    bool hayMotivo = false;
    std::optional<ast::LecturaAsientoStock> leida;
    bool leidaIntentada = false;
    std::optional<std::vector<Articulo>> recogidos; // the articles, when collected for that read
    t.paso([&] {
        // The motive's query, ending where its code goes.
        const QString consulta =
            TipoMov == 99
                ? QStringLiteral(
                      "SELECT V_TA_MotivoVta.IdMotivoVta, V_TA_MotivoVta.Descripcion, "
                      "V_TA_Input_Vadoza.COSTO_MERCADERIA AS CUENTA "
                      "FROM V_TA_Input_Vadoza INNER JOIN "
                      "V_TA_MotivoVta ON V_TA_Input_Vadoza.IdMotivoVta = V_TA_MotivoVta.IdMotivoVta "
                      "WHERE V_TA_MotivoVta.IdMotivoVta = ")
                : QStringLiteral("SELECT CUENTACONTABLE AS CUENTA, Descripcion FROM V_TA_MOTIVOSTOCK "
                                 "WHERE IDMOTIVOSTOCK = ");
        if (!leidaIntentada) {
            leidaIntentada = true;
            // The accounts of the articles go with it (the grid cannot change meanwhile).
            try {
                std::vector<Articulo> previos;
                recoger(previos);
                recogidos = std::move(previos);
            } catch (const ErrorVB &) {
                recogidos.reset(); // their own step meets the error
            }
            // A motive of a setting: the motive read by the code the database makes of the setting's
            // value, and the setting itself, to tell whether that is the code the program makes.
            const bool porAjuste = !claveMotivo.isEmpty();
            leida = ast::LeeDatosAsientoStock(
                porAjuste ? consulta + ast::SqlCodigoDeAjuste() : consulta + u'?', TC, Suc, Nro, Letra,
                SoloRegistro == 0 && !BorraLineasAntes && !igual(TC.trimmed(), QStringLiteral("OC")),
                recogidos ? codigosDe(*recogidos) : QStringList(), db,
                {Valor(porAjuste ? claveMotivo.trimmed()
                                 : ToziJix2::CodigoFormateado(eMotivoStock.trimmed(), 4))},
                porAjuste ? claveMotivo : QString());
            bool motivoLeido = leida.has_value();
            if (leida && porAjuste) {
                // As ModGlobal::Cfg gives it: the first row's value, a blank without rows.
                eMotivoStock = leida->ajuste.isEmpty()
                                   ? QStringLiteral(" ")
                                   : ToziJix2::ValorNoNulo(leida->ajuste.front().first).texto();
                const QString codigo = ToziJix2::CodigoFormateado(eMotivoStock.trimmed(), 4);
                motivoLeido = !leida->ajuste.isEmpty();
                for (const auto &[valor, hecho] : std::as_const(leida->ajuste))
                    motivoLeido = motivoLeido && !hecho.esNull() && hecho.textoNoNulo() == codigo;
                claveMotivo.clear();
            }
            if (motivoLeido) {
                hayMotivo = leida->hayMotivo;
                cuentaAsiento = leida->cuenta;
                detalle = leida->descripcion;
                return;
            }
        }
        if (!claveMotivo.isEmpty()) {
            eMotivoStock = ModGlobal::Cfg(claveMotivo);
            claveMotivo.clear();
        }
        QString sql = consulta + u'?';
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(sql, rs,
                                       {Valor(ToziJix2::CodigoFormateado(eMotivoStock.trimmed(), 4))});
        if (rs.State() != ADODB::adStateOpen)
            throw ErrorVB(3704, QStringLiteral("No se pudo leer el motivo ") + eMotivoStock);
        hayMotivo = !rs.Eof();
        if (hayMotivo) {
            cuentaAsiento = rs.Fields(QStringLiteral("CUENTA")).Value().textoNoNulo().trimmed();
            detalle = rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
        }
        db.CierraRecordset(rs);
    });
    if (t.abandonada())
        return rechazar();
    if (!hayMotivo)
        return {};
    if (cuentaAsiento.isEmpty()) {
        if (TipoMov != 99)
            return {};
        aviso(QStringLiteral(
            "No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"));
        return rechazar();
    }

    // Period and month.
    const QString periodo = QString::number(ModGlobal::gPeriodo);
    QDateTime fechaAsiento;
    bool hayFecha = false;
    t.paso([&] {
        const auto f = Regional::leerFecha(fecha.trimmed());
        if (!f)
            throw ErrorVB(13, QStringLiteral("La fecha del comprobante no es válida: ") + fecha);
        fechaAsiento = *f;
        hayFecha = true;
    });
    if (t.abandonada() || !hayFecha)
        return rechazar();
    const int mes = fechaAsiento.date().month();

    // A stored entry of the document (unless the caller deletes it first in its batch).
    if (SoloRegistro == 0 && !BorraLineasAntes) {
        bool existe = false;
        QString referencia;
        t.paso([&] {
            if (leida && leida->conExistencia) {
                existe = leida->existe;
                if (existe)
                    referencia = ast::ReferenciaAsiento(leida->mes, leida->numero);
                return;
            }
            existe = ast::ExisteAsientoComprobante(TC, Suc, Nro, Letra, referencia, QString(), true, db);
        });
        if (t.abandonada())
            return rechazar();
        if (existe) {
            aviso(QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + referencia);
            return {};
        }
    }

    // Register type and entry number.
    QString tipoReg;
    t.paso([&] { tipoReg = ast::ObtieneTipoRegCont(TC, db, leida ? &leida->tipoReg : nullptr); });
    if (t.abandonada())
        return rechazar();
    if (tipoReg.isEmpty()) {
        aviso(QStringLiteral(
            "No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
            "configuración y vuelva a intentarlo"));
        return rechazar();
    }
    const QString clave = ast::ClaveNumeroAsiento(mes, periodo, tipoReg);
    std::int32_t numeroAsiento = 0;
    t.paso([&] {
        const auto ultimo = m_ultimoAsiento.constFind(clave);
        if (SoloRegistro > 1 && ultimo != m_ultimoAsiento.constEnd()) {
            numeroAsiento = *ultimo;
            return;
        }
        std::int32_t leido = ast::ValidaTCRegistraciones(mes, periodo, tipoReg, db);
        if (leido == 0)
            throw ErrorVB(5, QStringLiteral("No se pudo obtener el número de asiento."));
        if (SoloRegistro == 0 && ultimo != m_ultimoAsiento.constEnd())
            leido = std::max(leido, *ultimo + 1);
        numeroAsiento = leido;
        m_ultimoAsiento.insert(clave, numeroAsiento);
    });
    if (t.abandonada() || numeroAsiento == 0)
        return rechazar();

    // The articles and their amounts.
    std::vector<Articulo> articulos;
    t.paso([&] {
        if (recogidos)
            articulos = std::move(*recogidos);
        else
            recoger(articulos);
        recogidos.reset();
    });
    if (t.abandonada())
        return rechazar();
    if (articulos.empty())
        return {};

    // The article accounts, in account order, each with the sum of its articles.
    std::map<QString, Moneda> cuentas; // keyed by the case-folded account
    std::map<QString, QString> nombreCuenta;
    t.paso([&] {
        QHash<QString, QString> cuentaDe; // case-folded trimmed article -> account
        if (leida && !leida->articulos.isEmpty() && leida->articulos == codigosDe(articulos)) {
            cuentaDe = leida->cuentaDe;
        } else {
            ADODB::Sentencia consulta = ast::SqlCuentasArticulos(codigosDe(articulos));
            ADODB::Recordset rs;
            db.AbrirRecordsetConParametros(consulta.texto, rs, consulta.valores);
            if (rs.State() != ADODB::adStateOpen)
                throw ErrorVB(3704, QStringLiteral("No se pudieron leer las cuentas de los artículos."));
            for (; !rs.Eof(); rs.MoveNext())
                cuentaDe.insert(
                    rs.Fields(QStringLiteral("idarticulo")).Value().textoNoNulo().trimmed().toCaseFolded(),
                    rs.Fields(QStringLiteral("cuentacontableC")).Value().textoNoNulo());
            db.CierraRecordset(rs);
        }
        cuentas.clear();
        nombreCuenta.clear();
        for (const Articulo &a : articulos) {
            const auto c = cuentaDe.constFind(a.codigo.trimmed().toCaseFolded());
            if (c == cuentaDe.constEnd())
                continue;
            const QString k = c->toCaseFolded();
            nombreCuenta.emplace(k, *c);
            cuentas[k] += a.importe;
        }
    });
    if (t.abandonada())
        return rechazar();

    // The lines.
    Moneda total;
    for (const auto &[k, suma] : cuentas)
        total += suma;
    int contador = secuencia ? *secuencia : 1;
    std::vector<Linea> lineas;
    lineas.push_back({cuentaAsiento, total, EsDebito ? QStringLiteral("D") : QStringLiteral("H"), contador});
    for (const auto &[k, suma] : cuentas) {
        ++contador;
        Linea l{nombreCuenta[k], suma, EsDebito ? QStringLiteral("H") : QStringLiteral("D"), contador};
        if (suma < Moneda()) {
            l.importe = -suma;
            l.lado = EsDebito ? QStringLiteral("D") : QStringLiteral("H");
        }
        lineas.push_back(l);
    }

    // The statements.
    ADODB::Guion resultado;
    const QString tcClave = ToziJix2::CodigoTipoComprobante(TC);
    const QString unegocio = ModGlobal::gUnidadNegocio;
    const QString caja = ModGlobal::gCaja.trimmed();
    const Valor fechaValor(fechaAsiento);
    // One reading of the clock for the whole entry (reading it asks the system for the time zone).
    const Valor grabacion(Reloj::ahora());
    for (const Linea &l : lineas) {
        if (l.importe <= Moneda())
            continue;
        t.paso([&] {
            if (SoloRegistro > 0) {
                const QString condicion = QStringLiteral(" WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND "
                                                         "LETRA = ? AND CUENTA = ? AND [DEBE-HABER] = ?");
                const QList<Valor> valores{Valor(tcClave), Valor(Suc),      Valor(Nro),
                                           Valor(Letra),   Valor(l.cuenta), Valor(l.lado)};
                ADODB::Recordset rs;
                QString sql = QStringLiteral("SELECT ID FROM MV_ASIENTOS  with(nolock) ") + condicion;
                db.AbrirRecordsetConParametros(sql, rs, valores);
                if (rs.State() != ADODB::adStateOpen)
                    throw ErrorVB(3704, QStringLiteral("No se pudieron leer las líneas del asiento."));
                const bool guardada = !rs.Eof();
                db.CierraRecordset(rs);
                if (guardada) {
                    resultado << ADODB::Sentencia{
                        QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + ?") + condicion,
                        QList<Valor>{Valor(l.importe)} + valores};
                    return;
                }
            }
            FilaSql fila;
            fila.valor("Cuenta", Valor(l.cuenta));
            fila.valor("Secuencia", Valor(l.secuencia));
            fila.valor("Mes_Operativo", Valor(mes));
            fila.valor("[Numero Asiento]", Valor(int(numeroAsiento)));
            fila.valor("Fecha", fechaValor);
            fila.valor("FechaSubDiario", fechaValor);
            fila.valor("Detalle", Valor(detalle));
            fila.valor("TC", Valor(tcClave));
            fila.valor("SUCURSAL", Valor(Suc));
            fila.valor("NUMERO", Valor(Nro));
            fila.valor("LETRA", Valor(Letra));
            fila.valor("PERIODO", Valor(int(ModGlobal::gPeriodo)));
            fila.valor("Tipo_Reg", Valor(tipoReg));
            fila.valor("[DEBE-HABER]", Valor(l.lado));
            fila.valor("FechaHora_Grabacion", grabacion);
            fila.valor("USUARIO_LOGEADO", Valor(ModGlobal::gUsuarioLogeado));
            fila.valor("Importe", Valor(l.importe));
            fila.valor("Moneda", Valor(QStringLiteral("   1")));
            fila.valor("Cotizacion", Valor(1));
            fila.valor("CABImporte", Valor(total));
            fila.valor("CABCuenta", Valor(cuentaAsiento.trimmed()));
            fila.valor("CABNombre", Valor(eMotivoStock));
            fila.valor("Unegocio",
                       igual(unegocio.trimmed(), QStringLiteral("Null")) ? Valor::Null() : Valor(unegocio));
            fila.valor("IdCajas",
                       caja.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(caja, 4)));
            if (TipoMov == 99) {
                fila.valor("TC_ORIGEN", Valor(tcOrigen));
                fila.valor("CPTE_ORIGEN", Valor(cpteOrigen));
            }
            resultado << fila.insercion(QStringLiteral("MV_ASIENTOS"));
        });
        if (t.abandonada())
            return rechazar();
    }
    if (secuencia)
        *secuencia = std::int16_t(contador + 1);
    return resultado;
}
