// The rows of a reception beside its header, each appended to the save's script with its values
// bound: one article row per supplies line, one task row per task line, the header and footer notes,
// one note row per other concept, the real charges it applies, the files attached or detached in the
// form and the board row it diagnoses. A line counts when its code (column 0) is not empty; every
// line carries its grid row as its sequence. Cells are read as amounts (a text that is not a number
// reads 0); texts are cut to their columns.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/rtf.h"

#include <cmath>
#include <QHash>
#include <QSet>

namespace Recepcion {

namespace {

// Sizes of the text columns the rows write.
constexpr int LargoDescripcion = 100;
constexpr int LargoObservacion = 2000;
constexpr int LargoDocumento = 255;
constexpr int LargoFechaTarea = 20;

// A text to store: the empty text, never NULL.
Valor textoGuardado(const QString &t)
{
    return Valor(t.isNull() ? QStringLiteral("") : t);
}

Valor importeCelda(const QString &texto)
{
    return Valor(ToziJix2::TextoAImporte(texto));
}

// The rows of a grid that hold a line: their code cell is not the empty text.
template <class F> void porLineaGuardada(const GrillaFlex &g, F &&hacer)
{
    const int filas = g.Rows();
    for (int fila = 1; fila < filas; ++fila)
        if (!g.TextMatrix(fila, 0).isEmpty())
            hacer(fila);
}

// The company's VAT rate, for a line whose own rate is 0.
Moneda tasaIvaEmpresa()
{
    return ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVA")));
}

// The cost of each article of the grid in the master (its trimmed code: the first row's COSTO), read
// in one query; an article the master lacks is not in the answer.
QHash<QString, Moneda> costosDe(const GrillaFlex &g)
{
    QHash<QString, Moneda> costos;
    QSet<QString> vistos;
    QList<Valor> codigos;
    QStringList marcas;
    porLineaGuardada(g, [&](int fila) {
        const QString codigo = g.TextMatrix(fila, ColArticulo::Codigo).trimmed();
        if (vistos.contains(codigo))
            return;
        vistos.insert(codigo);
        codigos << Valor(codigo);
        marcas << QStringLiteral("?");
    });
    if (codigos.isEmpty())
        return costos;
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT IDARTICULO, COSTO FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) IN (") +
            marcas.join(u',') + QStringLiteral(")"),
        codigos);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const QString codigo = rs->Fields(0).Value().textoNoNulo().trimmed();
        if (!costos.contains(codigo))
            costos.insert(codigo, ToziJix2::TextoAImporte(rs->Fields(1).Value().textoNoNulo()));
    }
    return costos;
}

// The plain text of a notes box: its RTF source read, or its text as it stands.
QString textoNota(const QString &fuente)
{
    return Rtf::EsRtf(fuente) ? Rtf::Leer(fuente).texto() : fuente;
}

} // namespace

bool EstadoRecepcion::ArmaSentenciasInsumos()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const GrillaFlex &g = MSFlexGrid2;
    const QHash<QString, Moneda> costos = costosDe(g);
    const Moneda piva = tasaIvaEmpresa();
    porLineaGuardada(g, [&](int fila) {
        const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
        Moneda tasa = ToziJix2::TextoAImporte(celda(ColArticulo::TasaIVA));
        const bool exento = ToziJix2::TextoAImporte(celda(ColArticulo::Exento)) == Moneda(-1);
        if (tasa == Moneda() && !exento)
            tasa = piva;
        const QString unidad = celda(ColArticulo::Unidad).trimmed();
        FilaSql f;
        f.valor("TC", Valor(k.TC));
        f.valor("IdComprobante", Valor(k.IdComprobante));
        f.valor("IdComplemento", Valor(ComplementoGrabacion()));
        f.valor("IdArticulo", Valor(ToziJix2::CodigoFormateado(celda(ColArticulo::Codigo).trimmed(),
                                                               ToziJix2::AnchoCodigoArticulo)));
        f.valor("Descripcion", textoGuardado(ToziJix2::CortaTexto(celda(ColArticulo::Descripcion).trimmed(),
                                                                  LargoDescripcion)));
        f.valor("IdUnidad", unidad.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(unidad)));
        f.valor("Cantidad", importeCelda(celda(ColArticulo::Cantidad)));
        f.valor("Costo", Valor(costos.value(celda(ColArticulo::Codigo).trimmed())));
        f.valor("Importe", importeCelda(celda(ColArticulo::PrecioUnitario)));
        f.valor("Importe_S_IVA", importeCelda(celda(ColArticulo::PrecioSinIVA)));
        f.valor("Impuestos", importeCelda(celda(ColArticulo::Impuestos)));
        f.valor("PrecioOld", importeCelda(celda(ColRecepcion::PrecioLista)));
        f.valor("AlicIVA", Valor(tasa));
        f.valor("Total", importeCelda(celda(ColArticulo::Total)));
        f.valor("Exento",
                Valor(int(std::abs(Valor::Val(celda(ColArticulo::Exento).trimmed()))) == 1 ? 1 : 0));
        f.valor("PorcDto", importeCelda(celda(ColArticulo::PorcDto)));
        f.valor("ImporteDto", importeCelda(celda(ColArticulo::ImporteDescuento)));
        f.valor("CANTIDADPREPARADA", Valor(0));
        f.valor("CANTIDADAFACTURAR", Valor(0));
        f.valor("CANTIDADPREPARADAUD", Valor(0));
        f.valor("SECUENCIA", Valor(fila));
        mGuion << f.insercion(QStringLiteral("V_MV_CPTEINSUMOS"));
    });
    return true;
}

bool EstadoRecepcion::ArmaSentenciasTareas()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const GrillaFlex &g = MSFlexGrid1;
    const Moneda piva = tasaIvaEmpresa();
    porLineaGuardada(g, [&](int fila) {
        const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
        Moneda tasa = ToziJix2::TextoAImporte(celda(ColTarea::TasaIVA));
        if (tasa == Moneda())
            tasa = piva;
        // The task's additional notes, as typed; none when they are only blanks.
        const QString adicional = celda(ColTarea::ObservAdic);
        FilaSql f;
        f.valor("TC", Valor(k.TC));
        f.valor("IdComprobante", Valor(k.IdComprobante));
        f.valor("IdComplemento", Valor(ComplementoGrabacion()));
        f.valor("IdTarea", Valor(ToziJix2::CodigoFormateado(celda(ColTarea::Codigo).trimmed())));
        f.valor("Descripcion", textoGuardado(ToziJix2::CortaTexto(celda(ColTarea::Descripcion).trimmed(),
                                                                  LargoDescripcion)));
        f.valor("DescripcionAdicional",
                textoGuardado(adicional.trimmed().isEmpty()
                                  ? QString()
                                  : ToziJix2::CortaTexto(adicional, LargoObservacion)));
        f.valor("Horas", Valor(ModGlobal::HorasAMinutos(celda(ColTarea::Cantidad))));
        f.valor("ValorHora", importeCelda(celda(ColTarea::Importe)));
        f.valor("ValorHora_S_IVA", importeCelda(celda(ColTarea::ImporteSinIVA)));
        f.valor("AlicIVA", Valor(tasa));
        f.valor("Total", importeCelda(celda(ColTarea::Total)));
        f.valor("Secuencia", Valor(fila));
        // The technician and estimated dates given in the task's additional data: kept with the line,
        // which the reception reads back into the same cells and prints.
        if (const QString tecnico = celda(ColTarea::IdTecnico).trimmed(); !tecnico.isEmpty())
            f.valor("IdTecnico", Valor(ToziJix2::CodigoFormateado(tecnico)));
        for (const auto &[columna, campo] : {std::pair{ColTarea::FechaInicio, "FechaEstInicio"},
                                             std::pair{ColTarea::FechaFin, "FechaEstFin"}})
            if (const QString fecha = celda(columna).trimmed(); !fecha.isEmpty())
                f.valor(campo, Valor(ToziJix2::CortaTexto(fecha, LargoFechaTarea)));
        mGuion << f.insercion(QStringLiteral("V_MV_CPTETAREAS"));
    });
    return true;
}

bool EstadoRecepcion::ArmaSentenciasObservaciones()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const struct {
        const char *tipo;
        const QString &fuente;
    } notas[] = {{"EN", TxtObsEnc}, {"PP", TxtObsPP}};
    for (const auto &n : notas) {
        FilaSql f;
        f.valor("TC", Valor(k.TC));
        f.valor("IDCOMPROBANTE", Valor(k.IdComprobante));
        f.valor("IdComplemento", Valor(ComplementoGrabacion()));
        f.valor("Tipo_Obs", Valor(n.tipo));
        // The exact text, apostrophes and line breaks included; never NULL.
        f.valor("Observacion", textoGuardado(ToziJix2::CortaTexto(textoNota(n.fuente), LargoObservacion)));
        mGuion << f.insercion(QStringLiteral("V_MV_CPTE_OBSERV"));
    }
    return true;
}

bool EstadoRecepcion::ArmaSentenciasOtrosConceptos()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const GrillaFlex &g = MSFlexGrid3;
    porLineaGuardada(g, [&](int fila) {
        const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
        const QString detalle = ToziJix2::QuitaCaracteres(celda(ColOtroConcepto::Detalle).trimmed(), u'\'');
        FilaSql f;
        f.valor("TC", Valor(k.TC));
        f.valor("IdComprobante", Valor(k.IdComprobante));
        f.valor("IdComplemento", Valor(ComplementoGrabacion()));
        f.valor("Tipo_Obs", Valor("OC"));
        f.valor("Observacion", textoGuardado(ToziJix2::CortaTexto(detalle, LargoObservacion)));
        f.valor("Importe", importeCelda(celda(ColOtroConcepto::Importe)));
        f.valor("Importe_S_IVA", importeCelda(celda(ColOtroConcepto::ImporteSinIVA)));
        f.valor("Secuencia", Valor(fila));
        mGuion << f.insercion(QStringLiteral("V_MV_CPTE_OBSERV"));
    });
    return true;
}

bool EstadoRecepcion::ArmaSentenciasCargosReales()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    const clsTotales &t = mTotales();
    const Moneda limite = t.mServiciosSinIVA + t.mRepuestosSinIVA + t.mOtrosSinIVA;
    Moneda aplicado;
    for (CargoReal &c : gCargosRealesAplicados) {
        if (c.Importe == Moneda())
            continue;
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral("SELECT TOP 1 SALDO FROM V_MV_CargosAplicados WHERE ID = ?"), {Valor(c.IdCargo)});
        if (!rs || rs->Eof() || rs->Fields(0).Value().esNull())
            throw ErrorVB(13,
                          QStringLiteral("El cargo ") + QString::number(c.IdCargo) +
                              QStringLiteral(" no tiene saldo: la recepción no se graba."),
                          QStringLiteral("FrmMvRec"));
        const Moneda saldo = ToziJix2::TextoAImporte(rs->Fields(0).Value().textoNoNulo());
        if (c.Importe > saldo)
            c.Importe = saldo;
        if (aplicado + c.Importe > limite)
            c.Importe = limite - aplicado;
        FilaSql f;
        f.valor("IdCargo", Valor(c.IdCargo));
        f.valor("TC", Valor(k.TC));
        f.valor("IdComprobante", Valor(k.IdComprobante));
        f.valor("IdComplemento", Valor(ComplementoGrabacion()));
        f.valor("Importe", Valor(c.Importe));
        mGuion << f.insercion(QStringLiteral("V_MV_CREALES_APLICACION"));
        aplicado += c.Importe;
        if (aplicado >= limite)
            break;
    }
    return true;
}

void EstadoRecepcion::ArmaSentenciasDocumentos()
{
    const ClaveGrabacion &k = mClaveGrabacion;
    QStringList actuales;
    for (const QString &d : mDocumentos)
        if (!d.trimmed().isEmpty() && !actuales.contains(d.trimmed()))
            actuales << d.trimmed();
    const Valor tc(k.TC), id(k.IdComprobante), comp(ComplementoGrabacion());
    for (const QString &d : mDocumentosGuardados)
        if (!actuales.contains(d))
            mGuion << ADODB::Sentencia{
                QStringLiteral(
                    "DELETE FROM V_MV_CpteDoc WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO "
                    "= ? AND DOCUMENTO = ?"),
                {tc, id, comp, Valor(d)}};
    for (const QString &d : actuales)
        if (!mDocumentosGuardados.contains(d)) {
            FilaSql f;
            f.valor("TC", tc);
            f.valor("IDCOMPROBANTE", id);
            f.valor("IDCOMPLEMENTO", comp);
            f.valor("Documento", Valor(ToziJix2::CortaTexto(d, LargoDocumento)));
            mGuion << f.insercion(QStringLiteral("V_MV_CpteDoc"));
        }
}

void EstadoRecepcion::ArmaSentenciaTablero()
{
    if (pIdTablero.trimmed().isEmpty())
        return;
    mGuion << ADODB::Sentencia{
        QStringLiteral("UPDATE V_TABLERO_AT SET PRV_DIAGNOSTICO = ? WHERE ID = ?"),
        {Valor(mClaveGrabacion.IdComprobante), Valor(Valor::Val(pIdTablero.trimmed()))}};
}

} // namespace Recepcion
