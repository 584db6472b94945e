// The reception's date rule and its whole-reception check before saving: the header boxes validated
// again, an empty detail confirmed, the printable-lines limit and the price floor of every supplies
// line.
#include "reception/formulario/estado_recepcion.h"

#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <initializer_list>

namespace Recepcion {

namespace {

// A count as the language writes a number: a blank in the place of the sign when not negative.
QString cuentaConSigno(int n)
{
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

// Whether any grid has a line: a row from 1 on whose column 0 is not blank.
bool recepcionConLineas(std::initializer_list<const GrillaFlex *> grillas)
{
    for (const GrillaFlex *g : grillas)
        for (int fila = 1; fila < g->Rows(); ++fila)
            if (!g->TextMatrix(fila, 0).trimmed().isEmpty())
                return true;
    return false;
}

} // namespace

void EstadoRecepcion::ValidaFecha(Validacion &v)
{
    // Day first, whatever the machine's locale.
    const std::optional<QDateTime> fecha = Regional::leerFecha(v.texto);
    if (!fecha) {
        mError = true;
        v.mensaje = QStringLiteral("La Fecha Ingresada no es válida!!!");
        return;
    }
    if (!ast::ValidaFechaOperativa(*fecha)) {
        mError = true;
        v.mensaje =
            QStringLiteral("La Fecha Ingresada no es válida, verifique el Rango de Fechas Posibles!!!");
        return;
    }
    CargaMonedaCotizacion();
}

bool EstadoRecepcion::DatosValidos()
{
    mError = false;
    for (CampoRecepcion &caja : txtfields) {
        mValidandoTodo = true;
        CampoValida(caja);
        mValidandoTodo = false;
        if (mError)
            return false;
    }
    if (!recepcionConLineas({&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3}) &&
        Dialogos::MsgBox(
            QStringLiteral("Atención!!!, no se han informado datos en el detalle del Comprobante, "
                           "¿Es esto Correcto?"),
            vbQuestion + vbYesNo, QStringLiteral("Aviso al Operador!!!")) == vbNo) {
        mError = true;
        return false;
    }
    std::int16_t permitidas = 0, usadas = 0;
    if (!mCmnCptes().ValidaCantidadLineasCpte(QStringLiteral("PR"), Texto(QStringLiteral("LETRA")).trimmed(),
                                              &MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, permitidas, usadas, 0,
                                              false)) {
        mError = true;
        Dialogos::MsgBox(
            QStringLiteral("La Cantidad de Lineas del Comprobante (") + cuentaConSigno(usadas) +
                QStringLiteral(") Supera a las autorizadas desde la Asignación de Comprobantes(") +
                cuentaConSigno(permitidas) + QStringLiteral(")"),
            vbCritical, QStringLiteral("Aviso al Operador"));
        return false;
    }
    mError = !DatosValidos2();
    return !mError;
}

bool EstadoRecepcion::DatosValidos2()
{
    mError = false;
    mValidandoTodo = true;
    GrillaFlex &g = MSFlexGrid2;
    QString mensaje;
    for (int fila = 1; fila < g.Rows(); ++fila) {
        g.setRow(fila);
        if (g.TextMatrix(fila, ColArticulo::Codigo).trimmed().isEmpty() ||
            ToziJix2::TextoAImporte(g.TextMatrix(fila, ColArticulo::Cantidad)) == Moneda())
            continue;
        AnalizaPrecioForzado(mensaje);
        if (mensaje.isEmpty())
            continue;
        mError = true;
        Dialogos::MsgBox(QStringLiteral("Articulo: ") + g.TextMatrix(fila, ColArticulo::Codigo).trimmed() +
                             QStringLiteral(" ") + g.TextMatrix(fila, ColArticulo::Descripcion).trimmed() +
                             QStringLiteral("\r\n") + mensaje,
                         vbInformation, QStringLiteral("Aviso al Operador!"));
        break;
    }
    mValidandoTodo = false;
    return !mError;
}

} // namespace Recepcion
