// Closing a work order and its task lines.
#include "viewer/ordenes_trabajo/cierre_ot.h"

#include "db/db_dll.h"
#include "document/servicios/modglobal_estados.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/scripts.h"
#include "viewer/estados.h"
#include "viewer/ordenes_trabajo/mantenimiento.h"

#include <optional>
#include <QHash>
#include <vector>

namespace ABM_Varios {

namespace {

const QString ClaveDiario = QStringLiteral("V_MV_DIARIOS IDDiario");
const QString CrLf = QStringLiteral("\r\n");

// An empty text that stays a text in the row (a null QString would be stored as NULL).
Valor textoCierre(const Valor &v)
{
    const QString t = v.textoNoNulo();
    return Valor(t.isNull() ? QStringLiteral("") : t);
}

// The order's key: the type trimmed, the identifier trimmed, the complement as a number.
struct ClaveOrden {
    QString tc, id;
    std::int32_t complemento = 0;
    QList<Valor> valores() const { return {Valor(tc), Valor(id), Valor(complemento)}; }
};
const QString CondicionOrden = QStringLiteral("TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");

// What the closing copies from the header to the diary rows.
struct Cabecera {
    bool anulada = false, finalizada = false;
    Valor cuenta, matricula, tecnico;
};

// One task line as the pass reads it.
struct LineaTarea {
    Valor id, idTarea, fechaRealFin, presentacion, emision, expediente, entrega, tecnico2, descripcion,
        adicional, horas, usuario;
};

bool marcada(const Valor &v)
{
    return !v.esNull() && !v.textoNoNulo().trimmed().isEmpty() && v.CBool();
}

bool esFecha(const Valor &v)
{
    return Regional::leerFecha(v.textoNoNulo().trimmed()).has_value();
}

// The closing moment from the caller's text (see OtFinalizaTareas); the text becomes the one used.
QDateTime momentoDeCierre(QString &FechaCierre)
{
    if (FechaCierre.isEmpty()) {
        FechaCierre = ModGlobal::FormateaFecha(ModGlobal::FechaServidor(), ModGlobal::FormatoFechaHora());
    } else if (FechaCierre.size() < 11) {
        const QString conHora =
            FechaCierre + u' ' +
            ModGlobal::FormateaFecha(ModGlobal::FechaServidor(), ModGlobal::FormatoHora());
        const std::optional<QDateTime> f = Regional::leerFecha(conHora);
        if (!f)
            throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaCierreOT);
        FechaCierre = ModGlobal::FormateaFecha(*f, ModGlobal::FormatoFechaHora());
    }
    const std::optional<QDateTime> f = Regional::leerFecha(FechaCierre);
    if (!f)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaCierreOT);
    return *f;
}

// The missing items of an open line, one CR LF line each; "" when its task asks for none of them
// or has no master row. The master rows read are kept by code.
QString faltantes(ADODB::Connection &cn, const LineaTarea &l,
                  QHash<QString, std::optional<QList<Valor>>> &maestros)
{
    const QString codigo = l.idTarea.textoNoNulo().trimmed();
    if (!maestros.contains(codigo)) {
        const auto rs =
            cn.Execute(QStringLiteral("SELECT IDTAREA, Descripcion, pidefhpresentacion, pidefhemision, "
                                      "pidenroexp, pidefhentrega FROM V_TA_TAREAS with(nolock) WHERE "
                                      "LTRIM(RTRIM(IDTAREA)) = ?"),
                       {Valor(codigo)});
        std::optional<QList<Valor>> fila;
        if (rs && !rs->Eof()) {
            QList<Valor> f;
            for (int i = 0; i < 6; ++i)
                f << rs->Fields(i).Value();
            fila = f;
        }
        if (rs)
            rs->Close();
        maestros.insert(codigo, fila);
    }
    const std::optional<QList<Valor>> &m = maestros[codigo];
    if (!m)
        return QString();
    const QString tarea = (*m)[0].textoNoNulo() + u' ' + (*m)[1].textoNoNulo();
    QString r;
    if (marcada((*m)[2]) && !esFecha(l.presentacion))
        r += CrLf + FaltaPresentacion + tarea;
    if (marcada((*m)[3]) && !esFecha(l.emision))
        r += CrLf + FaltaEmision + tarea;
    if (marcada((*m)[4]) && l.expediente.textoNoNulo().trimmed().isEmpty())
        r += CrLf + FaltaExpediente + tarea;
    if (marcada((*m)[5]) && !esFecha(l.entrega))
        r += CrLf + FaltaEntrega + tarea;
    return r;
}

// One open line closed on the open transaction, which holds the diary's lock: its diary row,
// numbered on from the highest in the same statement, and its stamp.
void cerrarLinea(ADODB::Connection &cn, const ClaveOrden &k, const Cabecera &c, const LineaTarea &l,
                 const QDateTime &momento, const QString &sello)
{
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_DIARIOS (IDDiario, TC, IDCOMPROBANTE, IDCOMPLEMENTO, fecha, Cuenta, "
                       "Matricula, IdTecnico, idTecnico2, IDTAREA, Descripcion, observaciones, "
                       "FechaInicio, FechaFin, Minutos, Usuario) VALUES ((SELECT COALESCE(MAX(IDDiario), 0) "
                       "+ 1 FROM V_MV_DIARIOS), 'OT', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {Valor(k.id), Valor(k.complemento), Valor(momento), textoCierre(c.cuenta), textoCierre(c.matricula),
         textoCierre(c.tecnico), textoCierre(l.tecnico2), textoCierre(l.idTarea), textoCierre(l.descripcion),
         textoCierre(l.adicional), Valor(momento), Valor(momento), l.horas, textoCierre(l.usuario)});
    cn.Execute(QStringLiteral("UPDATE V_MV_CPTETAREAS SET FechaREALFin = ? WHERE ID = ?"),
               {Valor(sello), l.id});
}

void marcarFinalizada(ADODB::Connection &cn, const ClaveOrden &k, const QDateTime &momento)
{
    cn.Execute(QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, FechaFinalizacion = ? WHERE ") +
                   CondicionOrden,
               QList<Valor>{Valor(momento)} + k.valores());
}

// The finished movement of the order, with the statement of a save on the open transaction; a
// catalogue without a finished status records none.
void movimientoFinalizado(ADODB::Connection &cn, const QString &IdComprobante, const QString &codigo)
{
    if (codigo.isEmpty())
        return;
    const ADODB::Sentencia estado = SentenciaEstado(QStringLiteral("OT"), IdComprobante, codigo, QString());
    cn.Execute(estado.texto, estado.valores);
}

} // namespace

bool OtFinalizaTareas(const QString &TC, const QString &IdComprobante, const QString &IdComplemento,
                      QString &Mensaje, const QString &IdTarea, const QString &IdLinea, QString &FechaCierre,
                      bool SinAvisos, const std::function<void()> &EnFinalizacion)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    ModGlobal::Trampa trampa(RutinaCierreOT);
    trampa.transaccionAbierta(cn);

    ClaveOrden k;
    k.tc = TC.trimmed();
    k.id = IdComprobante.trimmed();
    k.complemento = std::int32_t(ToziJix2::TextoAEntero(IdComplemento));
    const bool porTarea = !IdTarea.trimmed().isEmpty();

    // Closing moment and order lookup.
    QDateTime momento;
    std::optional<Cabecera> cabecera;
    const bool leida = trampa.paso([&] {
        momento = momentoDeCierre(FechaCierre);
        const auto rs =
            cn.Execute(QStringLiteral("SELECT anulada, FINALIZADA, Cuenta, Matricula, IdTecnico FROM "
                                      "V_MV_CPTE with(nolock) WHERE ") +
                           CondicionOrden,
                       k.valores());
        cabecera.reset();
        if (rs && !rs->Eof()) {
            Cabecera c;
            c.anulada = marcada(rs->Fields(0).Value());
            c.finalizada = marcada(rs->Fields(1).Value());
            c.cuenta = rs->Fields(2).Value();
            c.matricula = rs->Fields(3).Value();
            c.tecnico = rs->Fields(4).Value();
            cabecera = c;
        }
        if (rs)
            rs->Close();
    });
    if (!leida)
        return false; // without the order nothing can be closed
    if (!cabecera) {
        Mensaje = MensajeOTInexistente;
        return false;
    }
    if (IdLinea.trimmed().isEmpty() && (cabecera->anulada || cabecera->finalizada)) {
        Mensaje = cabecera->finalizada ? MensajeOTFinalizada : MensajeOTAnulada;
        return false;
    }

    // The task lines of the pass.
    std::vector<LineaTarea> lineas;
    trampa.paso([&] {
        lineas.clear();
        QString sql =
            QStringLiteral("SELECT ID, IDTAREA, FechaREALFin, FHPRESENTACION, FhEmision, NroExp, FhEntrega, "
                           "idTecnico2, Descripcion, descripcionadicional, Horas, Usuario FROM "
                           "V_MV_CPTETAREAS with(nolock) WHERE ");
        QList<Valor> valores;
        if (!porTarea) {
            sql +=
                QStringLiteral("TC = 'OT' AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ? ORDER BY IDTAREA, ID");
            valores = {Valor(k.id), Valor(k.complemento)};
        } else if (IdLinea.trimmed().isEmpty()) {
            sql += QStringLiteral(
                "TC = 'OT' AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ? AND LTRIM(RTRIM(IDTAREA)) "
                "= ? ORDER BY ID");
            valores = {Valor(k.id), Valor(k.complemento), Valor(IdTarea.trimmed())};
        } else {
            sql += QStringLiteral("ID = ?");
            valores = {Valor(ToziJix2::TextoAEntero(IdLinea))};
        }
        const auto rs = cn.Execute(sql, valores);
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            LineaTarea l;
            Valor *campos[] = {&l.id,          &l.idTarea,    &l.fechaRealFin, &l.presentacion,
                               &l.emision,     &l.expediente, &l.entrega,      &l.tecnico2,
                               &l.descripcion, &l.adicional,  &l.horas,        &l.usuario};
            for (int i = 0; i < 12; ++i)
                *campos[i] = rs->Fields(i).Value();
            lineas.push_back(l);
        }
        if (rs)
            rs->Close();
    });
    if (trampa.abandonada())
        return false;

    // The open lines are closed in runs, one transaction each, committed before a notice is shown,
    // before the pass stops at a line that lacks data, and at its end. A run that fails is rolled
    // back whole and its lines are visited again one by one, each in its own transaction under the
    // trap: the failing line is then the one undone when the error treatment asks, and the lines
    // before it stay closed.
    QHash<QString, std::optional<QList<Valor>>> maestros;
    const QString sello = ModGlobal::FormateaFecha(momento, ModGlobal::FormatoFechaHora());
    std::optional<ADODB::Transaccion> tanda;
    std::size_t inicioTanda = 0;
    bool porLinea = false;
    std::size_t i = 0;
    // Ends the run; false when it failed: it was rolled back and the pass goes back to its first line.
    const auto cerrarTanda = [&] {
        if (!tanda)
            return true;
        try {
            tanda->commit();
            tanda.reset();
            return true;
        } catch (const ModGlobal::InterrupcionDePrograma &) {
            throw;
        } catch (...) {
            tanda.reset();
            porLinea = true;
            i = inicioTanda;
            return false;
        }
    };
    do {
        while (i < lineas.size()) {
            const LineaTarea &l = lineas[i];
            if (!l.fechaRealFin.esNull()) {
                if (!SinAvisos) {
                    if (!cerrarTanda())
                        continue;
                    Dialogos::MsgBox(MensajeTareaFinalizada + l.fechaRealFin.textoNoNulo(), vbOKOnly);
                }
                ++i;
                continue;
            }
            if (!porLinea) {
                try {
                    Mensaje.clear();
                    Mensaje = faltantes(cn, l, maestros);
                    if (!Mensaje.isEmpty()) {
                        if (!cerrarTanda())
                            continue;
                        return false;
                    }
                    if (!tanda) {
                        tanda.emplace(cn);
                        inicioTanda = i;
                        cn.bloquearClave(ClaveDiario, true);
                    }
                    cerrarLinea(cn, k, *cabecera, l, momento, sello);
                    ++i;
                    continue;
                } catch (const ModGlobal::InterrupcionDePrograma &) {
                    throw;
                } catch (...) {
                    if (tanda)
                        i = inicioTanda;
                    tanda.reset();
                    porLinea = true;
                    continue;
                }
            }
            bool incompleta = false;
            trampa.paso([&] {
                Mensaje.clear();
                Mensaje = faltantes(cn, l, maestros);
                incompleta = !Mensaje.isEmpty();
                if (!incompleta) {
                    ADODB::Transaccion tx(cn);
                    cn.bloquearClave(ClaveDiario, true);
                    cerrarLinea(cn, k, *cabecera, l, momento, sello);
                    tx.commit();
                }
            });
            if (trampa.abandonada() || incompleta)
                return false;
            ++i;
        }
    } while (!cerrarTanda()); // a run that fails at its commit is visited again
    // The finishing.
    if (!porTarea) {
        trampa.paso([&] {
            const QString finalizado = ModGlobal::ObtieneEstadoFinalizado();
            ADODB::Transaccion tx(cn);
            marcarFinalizada(cn, k, momento);
            cn.Execute(QStringLiteral("UPDATE V_MV_CPTETAREAS SET IDESTADO = ? WHERE ") + CondicionOrden,
                       QList<Valor>{Valor(ToziJix2::CodigoFormateado(finalizado, 4))} + k.valores());
            if (EnFinalizacion)
                EnFinalizacion();
            movimientoFinalizado(cn, k.id, finalizado);
            const auto rs =
                cn.Execute(QStringLiteral("SELECT CodigoMant, km, Hs FROM V_MV_CPTE WHERE ") + CondicionOrden,
                           k.valores());
            if (rs && !rs->Eof()) {
                const QString equipo = rs->Fields(0).Value().textoNoNulo().trimmed();
                const double km = rs->Fields(1).Value().esNull() ? 0 : rs->Fields(1).Value().CDbl();
                const Valor hs = rs->Fields(2).Value();
                const double horas = hs.esNull() ? 0 : hs.CDbl();
                rs->Close();
                if (!equipo.isEmpty() && (km > 0 || horas > 0))
                    RegistraMantenimiento(equipo, FechaCierre, hs.esNull() ? 0 : hs.CLng(), false, QString());
            }
            tx.commit();
        });
        return trampa.ok();
    }

    bool abiertas = false;
    trampa.paso([&] {
        const auto rs =
            cn.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTETAREAS with(nolock) WHERE TC = ? AND "
                                      "IDCOMPROBANTE = ? AND FechaREALFin IS NULL"),
                       {Valor(k.tc), Valor(k.id)});
        abiertas = rs && !rs->Eof() && rs->Fields(0).Value().CDbl() > 0;
        if (rs)
            rs->Close();
    });
    if (trampa.abandonada())
        return false;
    if (!abiertas) {
        const bool noMarcar = ModGlobal::Cfg(QStringLiteral("OTNoFinalizarConTarea"))
                                  .trimmed()
                                  .compare(u"SI", Qt::CaseInsensitive) == 0;
        trampa.paso([&] {
            const QString finalizado = ModGlobal::ObtieneEstadoFinalizado();
            ADODB::Transaccion tx(cn);
            if (!noMarcar)
                marcarFinalizada(cn, k, momento);
            if (EnFinalizacion)
                EnFinalizacion();
            movimientoFinalizado(cn, k.id, finalizado);
            tx.commit();
        });
    }
    return trampa.ok();
}

} // namespace ABM_Varios

namespace Visor {

QString CodigoDeEntradaEstado(const QString &Texto)
{
    const qsizetype separador = Texto.indexOf(QStringLiteral("   -   "));
    return ToziJix2::CodigoFormateado(separador >= 0 ? Texto.left(separador) : Texto.left(4), 4);
}

bool GrabarEstado(const QString &TC, const QString &IdComprobante, const QString &IdTarea,
                  const QString &Cuenta, const QString &TextoEstado, const QString &Observaciones)
{
    const QString codigo = CodigoDeEntradaEstado(TextoEstado);
    Moneda nro;
    QString notas = Observaciones, fecha;
    if (!ABM_Varios::InsertaEstado(nro, IdComprobante, IdTarea, codigo, Cuenta, notas, TC, 1, fecha))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString tipo;
    const auto rs =
        cn.Execute(QStringLiteral("SELECT Tipo FROM V_TA_STATUS WHERE LTRIM(RTRIM(CODIGOESTADO)) = ?"),
                   {Valor(codigo.trimmed())});
    const bool hallado = rs && !rs->Eof();
    if (hallado)
        tipo = rs->Fields(0).Value().textoNoNulo().trimmed().toUpper();
    if (rs)
        rs->Close();
    if (hallado && TC.trimmed() == u"OT" && (tipo == u"F" || tipo == u"T")) {
        QString mensaje, cierre;
        if (!ABM_Varios::OtFinalizaTareas(QStringLiteral("OT"), IdComprobante, QStringLiteral("0"), mensaje,
                                          QString(), QString(), cierre, false))
            Dialogos::MsgBox(mensaje + QStringLiteral("\r\n") + MensajeImposibleFinalizar,
                             vbOKOnly + vbCritical, TituloImposibleFinalizar);
    }
    return true;
}

} // namespace Visor
