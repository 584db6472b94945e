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

// One stock entry in the making: each step of the entry is a function of its own, run in order by
// armar(); the state one step leaves for the next is kept here. A step gives Paso::sigue to go on,
// Paso::sinAsiento when nothing is posted and Paso::rechazado when the entry is refused.
class ArmadoAsientoStock {
public:
    ArmadoAsientoStock(ClsCmnCptes &cptes, QHash<QString, std::int32_t> &ultimoAsiento,
                       const QList<LineaStock> &articulosStock, bool deDiferencias,
                       ClsCmnCptes::PedidoAsientoStock &pedido)
        : m_cptes(cptes), m_ultimoAsiento(ultimoAsiento), m_articulosStock(articulosStock),
          m_grillaDif(deDiferencias), p(pedido), db(gDB_Dll()),
          t(QStringLiteral("GenerarAsientoStock"),
            [this](const ErrorVB &e, const std::optional<QString> &rutina) {
                return int(db.TratamientoErrores(e, std::nullopt, rutina));
            })
    {
        t.transaccionAbierta(db.gCnn());
    }

    ADODB::Guion armar()
    {
        for (const auto paso : {&ArmadoAsientoStock::sinAsientoPorTipo, &ArmadoAsientoStock::claseDeAsiento,
                                &ArmadoAsientoStock::documentoCosto, &ArmadoAsientoStock::leerMotivo,
                                &ArmadoAsientoStock::leerFecha, &ArmadoAsientoStock::asientoGuardado,
                                &ArmadoAsientoStock::numerar, &ArmadoAsientoStock::tomarArticulos,
                                &ArmadoAsientoStock::leerCuentas})
            if (const Paso r = (this->*paso)(); r != Paso::sigue)
                return terminar(r);
        armarLineas();
        ADODB::Guion resultado;
        if (const Paso r = sentencias(resultado); r != Paso::sigue)
            return terminar(r);
        p.secuencia = std::int16_t(m_contador + 1);
        return resultado;
    }

private:
    enum class Paso { sigue, sinAsiento, rechazado };

    ADODB::Guion terminar(Paso r)
    {
        if (r == Paso::rechazado)
            p.rechazado = true;
        return {};
    }
    Paso abandonadaORechazo() const { return t.abandonada() ? Paso::rechazado : Paso::sigue; }

    void aviso(const QString &texto) const
    {
        const QString titulo = QStringLiteral("Aviso al Operador");
        if (p.aviso)
            p.aviso(texto, titulo, vbInformation);
        else
            Dialogos::MsgBox(texto, vbOKOnly + vbInformation, titulo);
    }

    // Types without a stock entry.
    Paso sinAsientoPorTipo()
    {
        m_tc = p.tc.trimmed();
        if (p.tipoMov != 99 && enLista(m_tc, {"FC", "TK", "FKFC", "FP", "NC", "NCP", "ND"}))
            return Paso::sinAsiento;
        if (enLista(m_tc, {"FCC", "FPC", "NCC", "LNCC", "NCCP", "NDC", "LNDC"}))
            return Paso::sinAsiento;
        return Paso::sigue;
    }

    // Kind of entry: the value column, the motive and the side of the entry account. The motive of a
    // setting is read with the entry's other data (its own read when that one fails).
    Paso claseDeAsiento()
    {
        const auto motivoDe = [&](const char *clave, bool debito) {
            if (!m_grillaDif)
                m_claveMotivo = QString::fromLatin1(clave);
            p.esDebito = m_grillaDif ? !debito : debito;
        };
        t.paso([&] {
            switch (p.tipoMov) {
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
                m_valorSinIva = true;
                motivoDe("MotivoStockRecepcionOC", false);
                return;
            case 99:
                return;
            default:
                break;
            }
            if (igual(m_tc, QStringLiteral("RMC"))) {
                m_valorSinIva = true;
                motivoDe("MotivoStockRecepcionOC", false);
            } else if (enLista(m_tc, {"IR", "AJP", "SI"})) {
                p.esDebito = false;
            } else if (enLista(m_tc, {"VS", "AJN"})) {
                p.esDebito = true;
            } else {
                bool sinSigno = false;
                const std::int16_t signo = m_cptes.ObtieneSignoComprobante(p.tc, false, &sinSigno);
                if (sinSigno)
                    throw ErrorVB(5, QStringLiteral("No se pudo obtener el signo del comprobante ") + m_tc);
                p.esDebito = signo == 0;
            }
        });
        return abandonadaORechazo();
    }

    // Cost of goods sold: a "CMV" document of its own, with the sale as its origin.
    Paso documentoCosto()
    {
        if (p.tipoMov != 99)
            return Paso::sigue;
        m_tcOrigen = ToziJix2::CodigoTipoComprobante(m_tc);
        m_cpteOrigen = p.suc + p.nro + p.letra;
        if (enLista(m_tc, {"FC", "TK", "TKFC", "FP", "ND"}))
            p.esDebito = true;
        else if (enLista(m_tc, {"NC", "NCFP"}))
            p.esDebito = false;
        else
            return Paso::sinAsiento;
        bool sigue = true;
        t.paso([&] {
            p.tc = QStringLiteral("CMV");
            ADODB::Connection &cn = db.gCnn();
            if (cn.State() == ADODB::adStateOpen && cn.nivelTransaccion() > 0) {
                const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
                    p.tc, QString(), QString(), p.letra, ModGlobal::gUnidadNegocio, p.fecha);
                if (!n.ok) {
                    aviso(n.Mensaje);
                    sigue = false;
                    return;
                }
                p.suc = n.Sucursal;
                p.nro = n.Numero;
            } else {
                QString letra = p.letra;
                bool modifica = false;
                ast::Obtener_Nro_Comprobante(p.tc, p.suc, p.nro, letra, modifica, true, p.fecha,
                                             ModGlobal::gUnidadNegocio, false);
            }
        });
        return t.abandonada() || !sigue ? Paso::rechazado : Paso::sigue;
    }

    // The articles of the lines (or of the one row), each code once in its key form, with the sum of
    // its amounts.
    void recoger(std::vector<Articulo> &articulos) const
    {
        articulos.clear();
        QHash<QString, size_t> posicion; // case-folded code -> its article
        const auto agregar = [&](const LineaStock &l) {
            const QString codigo =
                ToziJix2::CodigoFormateado(l.codigo.trimmed(), ToziJix2::AnchoCodigoArticulo);
            const Moneda monto = (m_valorSinIva ? l.precioSinIva : l.costo).importe() * l.cantidad.importe();
            const QString plegado = codigo.toCaseFolded();
            if (const auto q = posicion.constFind(plegado); q != posicion.constEnd()) {
                articulos[*q].importe += monto;
                return;
            }
            posicion.insert(plegado, articulos.size());
            articulos.push_back({codigo, monto});
        };
        for (const LineaStock &l : m_articulosStock)
            if (p.soloRegistro <= 0 || l.fila == p.soloRegistro)
                agregar(l);
    }
    static QStringList codigosDe(const std::vector<Articulo> &articulos)
    {
        QStringList codigos;
        codigos.reserve(qsizetype(articulos.size()));
        for (const Articulo &a : articulos)
            codigos << a.codigo;
        return codigos;
    }

    // The entry account and description. The motive, the stored lines of the document, the register
    // type of its type and the accounts of its articles are read together, in one round trip, the
    // first time this step runs; each is then taken from that read by its own step below. When that
    // read fails, or on a Retry, each step reads on its own.
    Paso leerMotivo()
    {
        bool hayMotivo = false;
        bool leidaIntentada = false;
        t.paso([&] {
            // The motive's query, ending where its code goes.
            const QString consulta =
                p.tipoMov == 99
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
                if (leerJuntos(consulta, hayMotivo))
                    return;
            }
            if (!m_claveMotivo.isEmpty()) {
                p.motivo = ModGlobal::Cfg(m_claveMotivo);
                m_claveMotivo.clear();
            }
            QString sql = consulta + u'?';
            ADODB::Recordset rs;
            db.AbrirRecordsetConParametros(sql, rs,
                                           {Valor(ToziJix2::CodigoFormateado(p.motivo.trimmed(), 4))});
            if (rs.State() != ADODB::adStateOpen)
                throw ErrorVB(3704, QStringLiteral("No se pudo leer el motivo ") + p.motivo);
            hayMotivo = !rs.Eof();
            if (hayMotivo) {
                m_cuentaAsiento = rs.Fields(QStringLiteral("CUENTA")).Value().textoNoNulo().trimmed();
                m_detalle = rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
            }
            db.CierraRecordset(rs);
        });
        if (t.abandonada())
            return Paso::rechazado;
        if (!hayMotivo)
            return Paso::sinAsiento;
        if (m_cuentaAsiento.isEmpty()) {
            if (p.tipoMov != 99)
                return Paso::sinAsiento;
            aviso(QStringLiteral(
                "No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"));
            return Paso::rechazado;
        }
        return Paso::sigue;
    }

    // The one read of the entry's data with the motive of `consulta`; true when it gave the motive
    // (whether there is one, its account and description).
    bool leerJuntos(const QString &consulta, bool &hayMotivo)
    {
        // The accounts of the articles go with it (the lines cannot change meanwhile).
        try {
            std::vector<Articulo> previos;
            recoger(previos);
            m_recogidos = std::move(previos);
        } catch (const ErrorVB &) {
            m_recogidos.reset(); // their own step meets the error
        }
        // A motive of a setting: the motive read by the code the database makes of the setting's
        // value, and the setting itself, to tell whether that is the code the program makes.
        const bool porAjuste = !m_claveMotivo.isEmpty();
        m_leida = ast::LeeDatosAsientoStock(
            porAjuste ? consulta + ast::SqlCodigoDeAjuste() : consulta + u'?', p.tc, p.suc, p.nro, p.letra,
            p.soloRegistro == 0 && !p.borraLineasAntes && !igual(p.tc.trimmed(), QStringLiteral("OC")),
            m_recogidos ? codigosDe(*m_recogidos) : QStringList(), db,
            {Valor(porAjuste ? m_claveMotivo.trimmed() : ToziJix2::CodigoFormateado(p.motivo.trimmed(), 4))},
            porAjuste ? m_claveMotivo : QString());
        bool motivoLeido = m_leida.has_value();
        if (m_leida && porAjuste) {
            // As ModGlobal::Cfg gives it: the first row's value, a blank without rows.
            p.motivo = m_leida->ajuste.isEmpty()
                           ? QStringLiteral(" ")
                           : ToziJix2::ValorNoNulo(m_leida->ajuste.front().first).texto();
            const QString codigo = ToziJix2::CodigoFormateado(p.motivo.trimmed(), 4);
            motivoLeido = !m_leida->ajuste.isEmpty();
            for (const auto &[valor, hecho] : std::as_const(m_leida->ajuste))
                motivoLeido = motivoLeido && !hecho.esNull() && hecho.textoNoNulo() == codigo;
            m_claveMotivo.clear();
        }
        if (!motivoLeido)
            return false;
        hayMotivo = m_leida->hayMotivo;
        m_cuentaAsiento = m_leida->cuenta;
        m_detalle = m_leida->descripcion;
        return true;
    }

    // Period and month.
    Paso leerFecha()
    {
        m_periodo = QString::number(ModGlobal::gPeriodo);
        bool hayFecha = false;
        t.paso([&] {
            const auto f = Regional::leerFecha(p.fecha.trimmed());
            if (!f)
                throw ErrorVB(13, QStringLiteral("La fecha del comprobante no es válida: ") + p.fecha);
            m_fechaAsiento = *f;
            hayFecha = true;
        });
        if (t.abandonada() || !hayFecha)
            return Paso::rechazado;
        m_mes = m_fechaAsiento.date().month();
        return Paso::sigue;
    }

    // A stored entry of the document (unless the caller deletes it first in its batch).
    Paso asientoGuardado()
    {
        if (p.soloRegistro != 0 || p.borraLineasAntes)
            return Paso::sigue;
        bool existe = false;
        QString referencia;
        t.paso([&] {
            if (m_leida && m_leida->conExistencia) {
                existe = m_leida->existe;
                if (existe)
                    referencia = ast::ReferenciaAsiento(m_leida->mes, m_leida->numero);
                return;
            }
            existe =
                ast::ExisteAsientoComprobante(p.tc, p.suc, p.nro, p.letra, referencia, QString(), true, db);
        });
        if (t.abandonada())
            return Paso::rechazado;
        if (existe) {
            aviso(QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + referencia);
            return Paso::sinAsiento;
        }
        return Paso::sigue;
    }

    // Register type and entry number.
    Paso numerar()
    {
        t.paso([&] { m_tipoReg = ast::ObtieneTipoRegCont(p.tc, db, m_leida ? &m_leida->tipoReg : nullptr); });
        if (t.abandonada())
            return Paso::rechazado;
        if (m_tipoReg.isEmpty()) {
            aviso(QStringLiteral(
                "No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                "configuración y vuelva a intentarlo"));
            return Paso::rechazado;
        }
        const QString clave = ast::ClaveNumeroAsiento(m_mes, m_periodo, m_tipoReg);
        t.paso([&] {
            const auto ultimo = m_ultimoAsiento.constFind(clave);
            if (p.soloRegistro > 1 && ultimo != m_ultimoAsiento.constEnd()) {
                m_numeroAsiento = *ultimo;
                return;
            }
            std::int32_t leido = ast::ValidaTCRegistraciones(m_mes, m_periodo, m_tipoReg, db);
            if (leido == 0)
                throw ErrorVB(5, QStringLiteral("No se pudo obtener el número de asiento."));
            if (p.soloRegistro == 0 && ultimo != m_ultimoAsiento.constEnd())
                leido = std::max(leido, *ultimo + 1);
            m_numeroAsiento = leido;
            m_ultimoAsiento.insert(clave, m_numeroAsiento);
        });
        return t.abandonada() || m_numeroAsiento == 0 ? Paso::rechazado : Paso::sigue;
    }

    // The articles and their amounts.
    Paso tomarArticulos()
    {
        t.paso([&] {
            if (m_recogidos)
                m_articulos = std::move(*m_recogidos);
            else
                recoger(m_articulos);
            m_recogidos.reset();
        });
        if (t.abandonada())
            return Paso::rechazado;
        return m_articulos.empty() ? Paso::sinAsiento : Paso::sigue;
    }

    // The article accounts, in account order, each with the sum of its articles.
    Paso leerCuentas()
    {
        t.paso([&] {
            QHash<QString, QString> cuentaDe; // case-folded trimmed article -> account
            if (m_leida && !m_leida->articulos.isEmpty() && m_leida->articulos == codigosDe(m_articulos)) {
                cuentaDe = m_leida->cuentaDe;
            } else {
                ADODB::Sentencia consulta = ast::SqlCuentasArticulos(codigosDe(m_articulos));
                ADODB::Recordset rs;
                db.AbrirRecordsetConParametros(consulta.texto, rs, consulta.valores);
                if (rs.State() != ADODB::adStateOpen)
                    throw ErrorVB(3704, QStringLiteral("No se pudieron leer las cuentas de los artículos."));
                for (; !rs.Eof(); rs.MoveNext())
                    cuentaDe.insert(rs.Fields(QStringLiteral("idarticulo"))
                                        .Value()
                                        .textoNoNulo()
                                        .trimmed()
                                        .toCaseFolded(),
                                    rs.Fields(QStringLiteral("cuentacontableC")).Value().textoNoNulo());
                db.CierraRecordset(rs);
            }
            m_cuentas.clear();
            m_nombreCuenta.clear();
            for (const Articulo &a : m_articulos) {
                const auto c = cuentaDe.constFind(a.codigo.trimmed().toCaseFolded());
                if (c == cuentaDe.constEnd())
                    continue;
                const QString k = c->toCaseFolded();
                m_nombreCuenta.emplace(k, *c);
                m_cuentas[k] += a.importe;
            }
        });
        return abandonadaORechazo();
    }

    // The lines: the entry account with the whole amount on its side, then each article account on
    // the other (on the same side when its sum is negative).
    void armarLineas()
    {
        for (const auto &[k, suma] : m_cuentas)
            m_total += suma;
        m_contador = p.secuencia;
        m_lineas.push_back(
            {m_cuentaAsiento, m_total, p.esDebito ? QStringLiteral("D") : QStringLiteral("H"), m_contador});
        for (const auto &[k, suma] : m_cuentas) {
            ++m_contador;
            Linea l{m_nombreCuenta[k], suma, p.esDebito ? QStringLiteral("H") : QStringLiteral("D"),
                    m_contador};
            if (suma < Moneda()) {
                l.importe = -suma;
                l.lado = p.esDebito ? QStringLiteral("D") : QStringLiteral("H");
            }
            m_lineas.push_back(l);
        }
    }

    // The statements, into `resultado`: for one row, an update of a stored line of the same account
    // and side; else an insert.
    Paso sentencias(ADODB::Guion &resultado)
    {
        const QString tcClave = ToziJix2::CodigoTipoComprobante(p.tc);
        const QString unegocio = ModGlobal::gUnidadNegocio;
        const QString caja = ModGlobal::gCaja.trimmed();
        const Valor fechaValor(m_fechaAsiento);
        // One reading of the clock for the whole entry (reading it asks the system for the time zone).
        const Valor grabacion(Reloj::ahora());
        for (const Linea &l : m_lineas) {
            if (l.importe <= Moneda())
                continue;
            t.paso([&] {
                if (p.soloRegistro > 0 && sumaAGuardada(l, tcClave, resultado))
                    return;
                FilaSql fila;
                fila.valor("Cuenta", Valor(l.cuenta));
                fila.valor("Secuencia", Valor(l.secuencia));
                fila.valor("Mes_Operativo", Valor(m_mes));
                fila.valor("[Numero Asiento]", Valor(int(m_numeroAsiento)));
                fila.valor("Fecha", fechaValor);
                fila.valor("FechaSubDiario", fechaValor);
                fila.valor("Detalle", Valor(m_detalle));
                fila.valor("TC", Valor(tcClave));
                fila.valor("SUCURSAL", Valor(p.suc));
                fila.valor("NUMERO", Valor(p.nro));
                fila.valor("LETRA", Valor(p.letra));
                fila.valor("PERIODO", Valor(int(ModGlobal::gPeriodo)));
                fila.valor("Tipo_Reg", Valor(m_tipoReg));
                fila.valor("[DEBE-HABER]", Valor(l.lado));
                fila.valor("FechaHora_Grabacion", grabacion);
                fila.valor("USUARIO_LOGEADO", Valor(ModGlobal::gUsuarioLogeado));
                fila.valor("Importe", Valor(l.importe));
                fila.valor("Moneda", Valor(QStringLiteral("   1")));
                fila.valor("Cotizacion", Valor(1));
                fila.valor("CABImporte", Valor(m_total));
                fila.valor("CABCuenta", Valor(m_cuentaAsiento.trimmed()));
                fila.valor("CABNombre", Valor(p.motivo));
                fila.valor("Unegocio", igual(unegocio.trimmed(), QStringLiteral("Null")) ? Valor::Null()
                                                                                         : Valor(unegocio));
                fila.valor("IdCajas",
                           caja.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(caja, 4)));
                if (p.tipoMov == 99) {
                    fila.valor("TC_ORIGEN", Valor(m_tcOrigen));
                    fila.valor("CPTE_ORIGEN", Valor(m_cpteOrigen));
                }
                resultado << fila.insercion(QStringLiteral("MV_ASIENTOS"));
            });
            if (t.abandonada())
                return Paso::rechazado;
        }
        return Paso::sigue;
    }

    // A line of the document already stored with the account and side of `l`: its update adding
    // l's amount goes into `resultado`, and true. Raises when the lines cannot be read.
    bool sumaAGuardada(const Linea &l, const QString &tcClave, ADODB::Guion &resultado)
    {
        const QString condicion = QStringLiteral(" WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND "
                                                 "LETRA = ? AND CUENTA = ? AND [DEBE-HABER] = ?");
        const QList<Valor> valores{Valor(tcClave), Valor(p.suc),    Valor(p.nro),
                                   Valor(p.letra), Valor(l.cuenta), Valor(l.lado)};
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT ID FROM MV_ASIENTOS  with(nolock) ") + condicion;
        db.AbrirRecordsetConParametros(sql, rs, valores);
        if (rs.State() != ADODB::adStateOpen)
            throw ErrorVB(3704, QStringLiteral("No se pudieron leer las líneas del asiento."));
        const bool guardada = !rs.Eof();
        db.CierraRecordset(rs);
        if (!guardada)
            return false;
        resultado << ADODB::Sentencia{QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + ?") +
                                          condicion,
                                      QList<Valor>{Valor(l.importe)} + valores};
        return true;
    }

    ClsCmnCptes &m_cptes;
    QHash<QString, std::int32_t> &m_ultimoAsiento;
    const QList<LineaStock> &m_articulosStock;
    const bool m_grillaDif;
    ClsCmnCptes::PedidoAsientoStock &p;
    DB_Dll &db;
    ModGlobal::TrampaErrores t;

    QString m_tc;               // the document type as given, trimmed
    bool m_valorSinIva = false; // valued at the price without VAT, else at the cost
    QString m_claveMotivo;      // the setting that names the motive, while not read
    QString m_tcOrigen, m_cpteOrigen;
    QString m_cuentaAsiento, m_detalle;
    std::optional<ast::LecturaAsientoStock> m_leida;
    std::optional<std::vector<Articulo>> m_recogidos; // the articles, when collected for that read
    QString m_periodo;
    QDateTime m_fechaAsiento;
    int m_mes = 0;
    QString m_tipoReg;
    std::int32_t m_numeroAsiento = 0;
    std::vector<Articulo> m_articulos;
    std::map<QString, Moneda> m_cuentas; // keyed by the case-folded account
    std::map<QString, QString> m_nombreCuenta;
    Moneda m_total;
    int m_contador = 1;
    std::vector<Linea> m_lineas;
};

} // namespace

ADODB::Guion ClsCmnCptes::GeneraAsientoStock(GrillaFlex &Grid, PedidoAsientoStock &pedido)
{
    pedido.rechazado = false;
    if (!m_AsientosXStock)
        return {};
    return GeneraAsientoStock(LineasStockDeGrilla(Grid),
                              igual(Grid.objectName(), QStringLiteral("MSFlexGridDif")), pedido);
}

ADODB::Guion ClsCmnCptes::GeneraAsientoStock(const QList<LineaStock> &articulosStock, bool deDiferencias,
                                             PedidoAsientoStock &pedido)
{
    pedido.rechazado = false;
    if (!m_AsientosXStock)
        return {};
    return ArmadoAsientoStock(*this, m_ultimoAsiento, articulosStock, deDiferencias, pedido).armar();
}
