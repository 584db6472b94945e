// The field validation of the reception form on the document kit's frame (document/validacion/
// marco_campos.h): the common rules, the reception's dispatch by DataField and the one exit point.
#include "reception/formulario/estado_recepcion.h"

#include "document/validacion/marco_campos.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/errores.h"

namespace Recepcion {

// A form box passes its own address as the last argument, which lets validar work out its position
// in txtfields. The editor overload passes null there, so validating a grid cell leaves
// mIndiceSeleccion unchanged.
void EstadoRecepcion::CampoValida(CampoRecepcion &campo)
{
    validar(campo.Text, campo.DataField, campo.Tag, nullptr, &campo);
}

// A cell editor carries its DataField and Tag as dynamic Qt properties. One that was not set reads
// as an empty text, so an editor without a DataField arrives with an empty field name.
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
    // Only a box stored inside txtfields gives an index, because the pointer subtraction has
    // meaning within that array alone. For a box held elsewhere mIndiceSeleccion keeps its earlier
    // value.
    if (caja && caja >= txtfields.data() && caja < txtfields.data() + txtfields.size())
        mIndiceSeleccion = int(caja - txtfields.data());
    ModGlobal::Trampa t(QStringLiteral("CAMPO_VALIDA"));
    Documento::PasosCampo paso(t);
    paso([&] { v.depositoDefault = ModGlobal::Cfg(QStringLiteral("DepositoDefault")); });
    paso([&] { v.condIvaEmpresa = ModGlobal::Cfg(QStringLiteral("CONDIVA")); });
    paso([&] { v.condIvaCliente = Texto(QStringLiteral("CONDICIONIVA")).trimmed(); });
    // Both rates are read again at each validation, so the rules dispatched below work with the
    // current configuration. With condition 5 or 7 they are zero whatever PIVA and PIVAREC say.
    paso([&] {
        if (ModGlobal::gCondicionIvaEmpresa == 5 || ModGlobal::gCondicionIvaEmpresa == 7) {
            mPIVA = 0;
            mPIVAREC = 0;
        } else {
            mPIVA = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVA"))).aDouble();
            mPIVAREC = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVAREC"))).aDouble();
        }
    });
    paso([&] {
        if (v.condIvaEmpresa.isEmpty())
            Documento::rechazarCampo(
                mError, v.mensaje,
                QStringLiteral("No se ha Informado la Condición de Iva de la empresa, no podrá continuar. "
                               "Infórmela en la configuración y vuelva a intentarlo!!!"));
    });
    QString obligatorios;
    paso([&] { v.lista = Texto(QStringLiteral("IdLista")).trimmed(); });
    paso([&] { v.clase = std::int16_t(ToziJix2::TextoAEntero(Texto(QStringLiteral("ClasePr")))); });
    // The mandatory names form one text that is searched, not a collection. Each optional name
    // joins only while its flag is on: with mPideSerie alone, SERIE is added and MATRICULA and
    // MODELO stay optional.
    paso([&] {
        QString extra;
        if (mPideMatricula)
            extra += QStringLiteral(" ,MATRICULA, ");
        if (mPideModelo)
            extra += QStringLiteral(" , MODELO , ");
        if (mPideSerie)
            extra += QStringLiteral(" , SERIE , ");
        obligatorios = QStringLiteral(" FECHA , SUCURSAL , NUMERO , LETRA , NOMBRE , DOMICILIO , LOCALIDAD , "
                                      "CODIGOPOSTAL , CONDICIONIVA , CLASEPRECIO ") +
                       extra;
    });
    paso([&] { mError = false; });
    // From here on the trimmed copies in v are what the checks and the rules read. The Tag goes
    // into the member because the relation step below tests it there.
    paso([&] {
        v.texto = texto.trimmed();
        v.campo = dataField.trimmed();
        Tag = tag;
    });
    paso([&] {
        // A plain search inside the list: CLASEPR is found in CLASEPRECIO, and an empty name
        // (an editor on a column without DataField) at its start.
        if (!Textos::igual(v.campo, "SucursalCuenta") &&
            obligatorios.contains(v.campo, Qt::CaseInsensitive) && v.texto.isEmpty())
            Documento::rechazarCampo(mError, v.mensaje,
                                     QStringLiteral("Se debe informar el Campo: ") + v.campo);
    });
    paso([&] { despachar(v); });
    paso.finComun(mError);
    // VerRelacion is left out while the whole form is being validated (mValidandoTodo), and for a
    // field without a Tag.
    paso([&] {
        if (!mValidandoTodo && !Tag.isEmpty())
            VerRelacion();
    });
    // A failed step the operator gave up on: the field is not taken as valid. A refusal's message,
    // never an empty box.
    paso.salida(mError, [&] {
        if (!v.mensaje.isEmpty())
            Dialogos::MsgBox(v.mensaje, vbCritical + vbOKOnly, QStringLiteral("Aviso al operador..."));
    });
}

// The rules in their dispatch order; the first entry naming the DataField (case ignored) decides.
void EstadoRecepcion::despachar(Validacion &v)
{
    using Regla = void (EstadoRecepcion::*)(Validacion &);
    // The table is local and built anew on each call, so its lambdas may capture this without
    // outliving the form.
    Documento::DespachoCampos<Validacion> d;
    // Wraps a member function pointer in a callable bound to this form, since the table takes
    // callables that receive the Validacion.
    const auto regla = [this](Regla r) { return [this, r](Validacion &x) { (this->*r)(x); }; };
    d.agregar({QStringLiteral("NROCOMPROBANTEASOCIADO"), QStringLiteral("NROORDENDETRABAJO"),
               QStringLiteral("PRCOSTO")},
              regla(&EstadoRecepcion::ValidaSinRegla));
    d.agregar({QStringLiteral("FECHA")}, regla(&EstadoRecepcion::ValidaFecha));
    d.agregar({QStringLiteral("CUENTA"), QStringLiteral("SucursalCuenta")},
              regla(&EstadoRecepcion::ValidaCuenta));
    d.agregar({QStringLiteral("SUCURSAL")}, regla(&EstadoRecepcion::ValidaSucursal));
    d.agregar({QStringLiteral("NUMERO")}, regla(&EstadoRecepcion::ValidaNumero));
    d.agregar({QStringLiteral("LETRA")}, regla(&EstadoRecepcion::ValidaLetra));
    d.agregar({QStringLiteral("IDLISTA")}, regla(&EstadoRecepcion::ValidaIdLista));
    d.agregar({QStringLiteral("IDCOND_CPRA_VTA")}, regla(&EstadoRecepcion::ValidaCondicionVenta));
    // A blank seller is accepted without running the rule; ValidaVendedor sees only a non-empty
    // code.
    d.agregar({QStringLiteral("IdVendedor")}, [this](Validacion &x) {
        if (!x.texto.isEmpty())
            ValidaVendedor(x);
    });
    d.agregar({QStringLiteral("IdListaPrecioArticulo")}, regla(&EstadoRecepcion::ValidaListaArticulo));
    d.agregar({QStringLiteral("CLASEPR")}, regla(&EstadoRecepcion::ValidaClasePR));
    d.agregar({QStringLiteral("CONDICIONIVA")}, regla(&EstadoRecepcion::ValidaCondicionIva));
    d.agregar({QStringLiteral("IdUnidad")}, regla(&EstadoRecepcion::ValidaUnidad));
    d.agregar({QStringLiteral("IDARTICULO")}, regla(&EstadoRecepcion::ValidaArticulo));
    d.agregar({QStringLiteral("PorcDtoArticulo")}, regla(&EstadoRecepcion::ValidaDescuentoArticulo));
    d.agregar({QStringLiteral("CANTIDAD")}, regla(&EstadoRecepcion::ValidaCantidad));
    d.agregar({QStringLiteral("ARTIMPORTE")}, regla(&EstadoRecepcion::ValidaPrecio));
    d.agregar({QStringLiteral("IDTAREA")}, regla(&EstadoRecepcion::ValidaTarea));
    d.agregar({QStringLiteral("HORASESTIMADAS")}, regla(&EstadoRecepcion::ValidaHoras));
    d.agregar({QStringLiteral("VALORHORA")}, regla(&EstadoRecepcion::ValidaValorHora));
    // The test is the reverse of the seller's: the rule runs only when the description is blank,
    // and any text at all is accepted as it stands.
    d.agregar({QStringLiteral("OCDESCRIPCION")}, [this](Validacion &x) {
        if (x.texto.isEmpty())
            ValidaDescripcionOC(x);
    });
    d.agregar({QStringLiteral("OCIMPORTESINIVA")}, regla(&EstadoRecepcion::ValidaImporteOC));
    d.agregar({QStringLiteral("CodigoMant")}, regla(&EstadoRecepcion::ValidaEquipo));
    // The rules receive v by reference, so a message that one of them leaves in v.mensaje is still
    // there when validar reaches its exit and shows it.
    d.despachar(v, v.campo, false);
}

// Leaves mError and the message untouched, so the fields listed with it get no check beyond the
// common ones made in validar.
void EstadoRecepcion::ValidaSinRegla(Validacion &)
{
}

void EstadoRecepcion::BlanqueaLinea(Validacion &v)
{
    // A form box comes with a null editor and gives -1, as does an editor that belongs to no grid.
    // The method then does nothing, so a rule shared by boxes and cells can call it for either.
    const int i = v.editor ? lineas.grillaDe(*v.editor) : -1;
    if (i < 0)
        return;
    GrillaFlex &g = lineas.grilla(i);
    // Column 0 is kept and the row itself stays in the grid. With 6 columns, the cells 1 to 5 of
    // the current row are emptied.
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(g.Row(), c, QString());
}

// Shows nothing itself: it replaces any earlier message in v, and validar displays it at the end.
// The line is emptied first, while the grid's current row is still the one being validated.
void EstadoRecepcion::RechazaYBlanqueaLinea(Validacion &v, const QString &mensaje)
{
    BlanqueaLinea(v);
    mError = true;
    v.mensaje = mensaje;
}

} // namespace Recepcion
