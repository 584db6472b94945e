// The field validation frame of the reception form: the common rules, the dispatch by DataField and
// the one exit point.
#include "reception/formulario/estado_recepcion.h"

#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/errores.h"

namespace Recepcion {

namespace {

bool igual(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void EstadoRecepcion::CampoValida(CampoRecepcion &campo)
{
    validar(campo.Text, campo.DataField, campo.Tag, nullptr, &campo);
}

void EstadoRecepcion::CampoValida(EditorCelda &editor)
{
    validar(editor.text(), editor.property("DataField").toString(), editor.property("Tag").toString(),
            &editor, nullptr);
}

void EstadoRecepcion::validar(QString texto, QString dataField, const QString &tag, EditorCelda *editor,
                              CampoRecepcion *caja)
{
    Validacion v;
    v.editor = editor;
    v.caja = caja;
    if (caja && caja >= txtfields.data() && caja < txtfields.data() + txtfields.size())
        mIndiceSeleccion = int(caja - txtfields.data());
    bool salir = false;
    ModGlobal::Trampa t(QStringLiteral("CAMPO_VALIDA"));
    t.paso([&] { v.depositoDefault = ModGlobal::Cfg(QStringLiteral("DepositoDefault")); });
    t.paso([&] { v.condIvaEmpresa = ModGlobal::Cfg(QStringLiteral("CONDIVA")); });
    t.paso([&] { v.condIvaCliente = Texto(QStringLiteral("CONDICIONIVA")).trimmed(); });
    t.paso([&] {
        if (ModGlobal::gCondicionIvaEmpresa == 5 || ModGlobal::gCondicionIvaEmpresa == 7) {
            mPIVA = 0;
            mPIVAREC = 0;
        } else {
            mPIVA = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVA"))).aDouble();
            mPIVAREC = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVAREC"))).aDouble();
        }
    });
    t.paso([&] {
        if (v.condIvaEmpresa.isEmpty()) {
            v.mensaje =
                QStringLiteral("No se ha Informado la Condición de Iva de la empresa, no podrá continuar. "
                               "Infórmela en la configuración y vuelva a intentarlo!!!");
            mError = true;
            salir = true;
        }
    });
    QString obligatorios;
    if (!salir) {
        t.paso([&] { v.lista = Texto(QStringLiteral("IdLista")).trimmed(); });
        t.paso([&] { v.clase = std::int16_t(ToziJix2::TextoAEntero(Texto(QStringLiteral("ClasePr")))); });
        t.paso([&] {
            QString extra;
            if (mPideMatricula)
                extra += QStringLiteral(" ,MATRICULA, ");
            if (mPideModelo)
                extra += QStringLiteral(" , MODELO , ");
            if (mPideSerie)
                extra += QStringLiteral(" , SERIE , ");
            obligatorios =
                QStringLiteral(" FECHA , SUCURSAL , NUMERO , LETRA , NOMBRE , DOMICILIO , LOCALIDAD , "
                               "CODIGOPOSTAL , CONDICIONIVA , CLASEPRECIO ") +
                extra;
        });
        t.paso([&] { mError = false; });
        t.paso([&] {
            v.texto = texto.trimmed();
            v.campo = dataField.trimmed();
            Tag = tag;
        });
        t.paso([&] {
            // A plain search inside the list: CLASEPR is found in CLASEPRECIO, and an empty name
            // (an editor on a column without DataField) at its start.
            if (!igual(v.campo, "SucursalCuenta") && obligatorios.contains(v.campo, Qt::CaseInsensitive) &&
                v.texto.isEmpty()) {
                mError = true;
                v.mensaje = QStringLiteral("Se debe informar el Campo: ") + v.campo;
                salir = true;
            }
        });
    }
    if (!salir) {
        t.paso([&] { despachar(v); });
        t.paso([&] {
            if (mError)
                salir = true;
            else if (!mValidandoTodo && !Tag.isEmpty())
                VerRelacion();
        });
        if (!salir && t.ok())
            return;
    }
    if (t.abandonada()) {
        // The operator gave up on the failed step: the field is not taken as valid.
        mError = true;
        return;
    }
    if (!salir)
        return;
    // The exit point: the refusal's message, never an empty box.
    if (!v.mensaje.isEmpty())
        Dialogos::MsgBox(v.mensaje, vbCritical + vbOKOnly, QStringLiteral("Aviso al operador..."));
}

void EstadoRecepcion::despachar(Validacion &v)
{
    const QString &c = v.campo;
    if (igual(c, "NROCOMPROBANTEASOCIADO") || igual(c, "NROORDENDETRABAJO") || igual(c, "PRCOSTO"))
        ValidaSinRegla(v);
    else if (igual(c, "FECHA"))
        ValidaFecha(v);
    else if (igual(c, "CUENTA") || igual(c, "SucursalCuenta"))
        ValidaCuenta(v);
    else if (igual(c, "SUCURSAL"))
        ValidaSucursal(v);
    else if (igual(c, "NUMERO"))
        ValidaNumero(v);
    else if (igual(c, "LETRA"))
        ValidaLetra(v);
    else if (igual(c, "IDLISTA"))
        ValidaIdLista(v);
    else if (igual(c, "IDCOND_CPRA_VTA"))
        ValidaCondicionVenta(v);
    else if (igual(c, "IdVendedor")) {
        if (!v.texto.isEmpty())
            ValidaVendedor(v);
    } else if (igual(c, "IdListaPrecioArticulo"))
        ValidaListaArticulo(v);
    else if (igual(c, "CLASEPR"))
        ValidaClasePR(v);
    else if (igual(c, "CONDICIONIVA"))
        ValidaCondicionIva(v);
    else if (igual(c, "IdUnidad"))
        ValidaUnidad(v);
    else if (igual(c, "IDARTICULO"))
        ValidaArticulo(v);
    else if (igual(c, "PorcDtoArticulo"))
        ValidaDescuentoArticulo(v);
    else if (igual(c, "CANTIDAD"))
        ValidaCantidad(v);
    else if (igual(c, "ARTIMPORTE"))
        ValidaPrecio(v);
    else if (igual(c, "IDTAREA"))
        ValidaTarea(v);
    else if (igual(c, "HORASESTIMADAS"))
        ValidaHoras(v);
    else if (igual(c, "VALORHORA"))
        ValidaValorHora(v);
    else if (igual(c, "OCDESCRIPCION")) {
        if (v.texto.isEmpty())
            ValidaDescripcionOC(v);
    } else if (igual(c, "OCIMPORTESINIVA"))
        ValidaImporteOC(v);
}

void EstadoRecepcion::ValidaSinRegla(Validacion &)
{
}

void EstadoRecepcion::BlanqueaLinea(Validacion &v)
{
    const int i = v.editor ? lineas.grillaDe(*v.editor) : -1;
    if (i < 0)
        return;
    GrillaFlex &g = lineas.grilla(i);
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(g.Row(), c, QString());
}

void EstadoRecepcion::RechazaYBlanqueaLinea(Validacion &v, const QString &mensaje)
{
    BlanqueaLinea(v);
    mError = true;
    v.mensaje = mensaje;
}

} // namespace Recepcion
