// Filling a reception from other documents: the article picker's loading draft, a stored work order
// and an earlier reception enter their lines the way an operator types them (code, then quantity, on
// the grid's last row, through the line area's entry API), so each line is validated, priced and
// totalled as a typed one; the earlier reception also gives its header and, with
// RECMismaNumeracion, its number. The "Ver" buttons print a linked document, and Enter on the last
// prices takes the chosen price.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

namespace Recepcion {

namespace {

// The cell where a loaded line gives its amount: the hours of a task, the quantity of an article,
// the amount without VAT of an other concept.
int columnaCantidad(int grilla)
{
    if (grilla == GrillaTareas)
        return ColTarea::Cantidad;
    if (grilla == GrillaArticulos)
        return ColArticulo::Cantidad;
    return ColOtroConcepto::ImporteSinIVA;
}

QString textoCampo(const Valor &v)
{
    return ToziJix2::ValorNoNulo(v).textoNoNulo().trimmed();
}

} // namespace

bool EstadoRecepcion::IngresaLinea(int grilla, const QString &codigo, const QString &cantidad)
{
    AreaLineas &a = lineas.area;
    GrillaFlex &g = a.Grilla(grilla);
    const int fila = g.Rows() - 1;
    const auto escribir = [&](int col, const QString &texto) {
        a.IrACelda(grilla, fila, col);
        a.AbrirEditor(grilla);
        a.EscribirEditor(grilla, texto);
        return a.EnviarTecla(grilla, 13) && !mError;
    };
    const bool aceptado = escribir(0, codigo.trimmed());
    if (aceptado)
        escribir(columnaCantidad(grilla), cantidad);
    // The next line goes to a new last row, whether this one was accepted or not.
    g.setRows(fila + 2);
    return aceptado;
}

void EstadoRecepcion::IngresaLineasDe(GrillaFlex *origen[3])
{
    for (int i = 0; i < 3; ++i) {
        const GrillaFlex &o = *origen[i];
        const int col = columnaCantidad(i);
        for (int fila = 1; fila < o.Rows(); ++fila)
            if (!o.TextMatrix(fila, 0).trimmed().isEmpty())
                IngresaLinea(i, o.TextMatrix(fila, 0), o.TextMatrix(fila, col).trimmed());
    }
}

void EstadoRecepcion::ObtieneBorrador(const GrillaFlex &borrador)
{
    ToziJix2::ConPunteroOcupado ocupado;
    for (int fila = 1; fila < borrador.Rows(); ++fila) {
        const QString codigo =
            ToziJix2::LimpiaTexto(borrador.TextMatrix(fila, ColArticulo::Codigo)).trimmed();
        if (codigo.isEmpty())
            continue;
        const double cantidad =
            ToziJix2::TextoANumero(ToziJix2::LimpiaTexto(borrador.TextMatrix(fila, ColArticulo::Cantidad)));
        IngresaLinea(GrillaArticulos, codigo,
                     cantidad == 0 ? QStringLiteral("1") : GrillaFlex::TextoNumero(cantidad));
    }
}

// The lines of the stored document of that type and key in grids of the reception's layout.
void EstadoRecepcion::LeeLineasDe(const QString &TC, const QString &clave, GrillaFlex (&grillas)[3])
{
    EditorCelda e1, e2, e3;
    mCmnCptes().InicializaGrids(&grillas[0], &grillas[1], &grillas[2], &e1, &e2, &e3, medidor,
                                QStringLiteral("PR"));
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = TC;
    a.SucNroLetra = clave;
    a.IdComplemento = QStringLiteral("0");
    a.MSFlexGrid1 = &grillas[0];
    a.MSFlexGrid2 = &grillas[1];
    a.MSFlexGrid3 = &grillas[2];
    mCmnCptes().AsignarDatosComprobante(a);
}

void EstadoRecepcion::MnuDesdeOT_Click()
{
    CampoRecepcion &caja = Campo(QStringLiteral("NROORDENDETRABAJO"));
    caja.Tag = QStringLiteral("OT");
    TextoConsultaCaja = IndiceCampo(QStringLiteral("NROORDENDETRABAJO"), txtfields);
    TextoConsultaEditor = nullptr;
    TextoConsultaTag = caja.Tag;
    CmdConsultar();
    const QString clave = Campo(QStringLiteral("NROORDENDETRABAJO")).Text.trimmed();
    if (clave.isEmpty())
        return;
    ToziJix2::ConPunteroOcupado ocupado;
    GrillaFlex orden[3];
    LeeLineasDe(QStringLiteral("OT"), clave, orden);
    GrillaFlex *origen[3] = {&orden[0], &orden[1], &orden[2]};
    IngresaLineasDe(origen);
}

void EstadoRecepcion::AsignaDatosEncabezadoCpte(ADODB::Recordset &LrcsTemp)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("AsignaDatosEncabezadoCpte"));
    const auto campo = [&](const char *nombre) {
        return LrcsTemp.Fields(QString::fromLatin1(nombre)).Value();
    };
    const auto poner = [&](const char *caja, const char *columna) {
        t.paso([&] { Texto(QString::fromLatin1(caja)) = textoCampo(campo(columna)); });
    };
    const auto siHay = [&](const char *caja, const char *columna) {
        t.paso([&] {
            const Valor v = campo(columna);
            if (!v.esNull())
                Texto(QString::fromLatin1(caja)) = textoCampo(v);
        });
    };
    poner("CUENTA", "Cuenta");
    t.paso([&] {
        CampoRecepcion &sucursal = Campo(QStringLiteral("SucursalCuenta"));
        sucursal.Text = textoCampo(campo("SucursalCuenta"));
        CampoValida(sucursal);
    });
    poner("NOMBRE", "nombre");
    poner("TELEFONO", "Telefono");
    poner("DOMICILIO", "Domicilio");
    poner("LOCALIDAD", "Localidad");
    poner("CODIGOPOSTAL", "CODIGOPOSTAL");
    poner("IDPROVINCIA", "idProvincia");
    poner("CONDICIONIVA", "CondicionIva");
    for (const auto &[caja, columna] :
         {std::pair{"DOCUMENTOTIPO", "documentotipo"}, std::pair{"DOCUMENTONUMERO", "documentonumero"}})
        t.paso([&] {
            if (Texto(QString::fromLatin1(caja)).trimmed().isEmpty())
                Texto(QString::fromLatin1(caja)) = textoCampo(campo(columna));
        });
    poner("CLASEPR", "ClasePrecio");
    siHay("IDDEPOSITO", "IdDeposito");
    siHay("IDMOTIVOVTA", "IdMotivoCpraVta");
    siHay("IDCOND_CPRA_VTA", "IDCOND_CPRA_VTA");
    siHay("CLASEPR", "ClasePrecio");
    siHay("IdVendedor", "IdVendedor");
    siHay("IdLista", "idLista");
    double *descuentos[] = {&mPorcDescuento1, &mPorcDescuento2, &mPorcDescuento3, &mPorcDescuento4};
    for (int i = 0; i < 4; ++i)
        t.paso([&] {
            *descuentos[i] = ToziJix2::TextoANumero(
                textoCampo(LrcsTemp.Fields(QStringLiteral("PORCDESCUENTO%1").arg(i + 1)).Value()));
        });
}

EstadoRecepcion::CopiaRecepcion EstadoRecepcion::TomaCopia() const
{
    CopiaRecepcion c;
    const GrillaFlex *g[] = {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3};
    for (int i = 0; i < 3; ++i) {
        c.columnas[i] = g[i]->Cols();
        for (int fila = 0; fila < g[i]->Rows(); ++fila) {
            QStringList celdas;
            for (int col = 0; col < g[i]->Cols(); ++col)
                celdas << g[i]->TextMatrix(fila, col);
            c.celdas[i] << celdas;
        }
    }
    c.campos = txtfields;
    c.descuentos = {mPorcDescuento1, mPorcDescuento2, mPorcDescuento3, mPorcDescuento4};
    return c;
}

void EstadoRecepcion::VuelveACopia(const CopiaRecepcion &c)
{
    GrillaFlex *g[] = {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3};
    for (int i = 0; i < 3; ++i) {
        g[i]->setCols(c.columnas[i]);
        g[i]->setRows(int(c.celdas[i].size()));
        for (int fila = 0; fila < c.celdas[i].size(); ++fila)
            for (int col = 0; col < c.celdas[i][fila].size(); ++col)
                g[i]->setTextMatrix(fila, col, c.celdas[i][fila][col]);
    }
    txtfields = c.campos;
    mPorcDescuento1 = c.descuentos[0];
    mPorcDescuento2 = c.descuentos[1];
    mPorcDescuento3 = c.descuentos[2];
    mPorcDescuento4 = c.descuentos[3];
    RefrescaTotales();
}

void EstadoRecepcion::mnuDesdeREC_Click()
{
    const CopiaRecepcion antes = TomaCopia();
    const int indice = IndiceCampo(QStringLiteral("NROCOMPROBANTEASOCIADO"), txtfields);
    mIndiceSeleccion = indice;
    CampoRecepcion &caja = Campo(QStringLiteral("NROCOMPROBANTEASOCIADO"));
    caja.Tag = QStringLiteral("REC");
    TextoConsultaCaja = indice;
    TextoConsultaEditor = nullptr;
    TextoConsultaTag = caja.Tag;
    CmdConsultar2();
    const QString clave = Campo(QStringLiteral("NROCOMPROBANTEASOCIADO")).Text;
    // Nothing chosen: the reception stays as it was.
    if (clave.trimmed().isEmpty()) {
        VuelveACopia(antes);
        return;
    }
    ToziJix2::ConPunteroOcupado ocupado;
    GrillaFlex anterior[3];
    LeeLineasDe(QStringLiteral("REC"), clave, anterior);
    mCmnCptes().InicializaGrids(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, &txtEdit, &txtEdit2, &txtEdit3,
                                medidor, QStringLiteral("PR"));
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPROBANTE = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(clave)});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof())
            AsignaDatosEncabezadoCpte(rs);
        gDB_Dll().CierraRecordset(rs);
    }
    GrillaFlex *origen[3] = {&anterior[0], &anterior[1], &anterior[2]};
    IngresaLineasDe(origen);
    if (!mRecMismaNumeracion)
        return;
    bool presupuesto = false;
    {
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral("SELECT TOP 1 TC FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = ?"),
            {Valor(clave)});
        presupuesto = rs && !rs->Eof();
    }
    if (presupuesto) {
        // The number cannot be kept: the reception goes back to what it held, number boxes included.
        VuelveACopia(antes);
        Dialogos::MsgBox(QStringLiteral("El PR ") + clave +
                             QStringLiteral(" YA EXISTE, NO SE PUEDE MANTENER LA MISMA NUMERACION QUE LA "
                                            "RECEPCION\r\nDeberá renumerar la REC o el PR"),
                         vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador"));
        return;
    }
    CampoRecepcion &suc = Campo(QStringLiteral("SUCURSAL"));
    CampoRecepcion &nro = Campo(QStringLiteral("NUMERO"));
    CampoRecepcion &letra = Campo(QStringLiteral("LETRA"));
    suc.Text = clave.mid(0, 4);
    nro.Text = clave.mid(4, 8);
    letra.Text = clave.mid(12, 1);
    suc.Enabled = nro.Enabled = letra.Enabled = false;
}

void EstadoRecepcion::VerDocumento(const QString &dataField, const QString &TC, bool exigeClave)
{
    const QString clave = Texto(dataField).trimmed();
    if (exigeClave && clave.size() < 13)
        return;
    ImprimirCpte(TC, clave.mid(0, 4), clave.mid(4, 8), clave.mid(12, 1));
}

void EstadoRecepcion::CmdVerOT_Click()
{
    VerDocumento(QStringLiteral("NROORDENDETRABAJO"), QStringLiteral("OT"), true);
}

void EstadoRecepcion::CmdVerPR_Click()
{
    VerDocumento(QStringLiteral("PRCOSTO"), QStringLiteral("PR"), true);
}

void EstadoRecepcion::cmdVerREC_Click()
{
    VerDocumento(QStringLiteral("NROCOMPROBANTEASOCIADO"), QStringLiteral("REC"), false);
}

void EstadoRecepcion::List3_KeyDown(int KeyCode)
{
    if (KeyCode != TeclasVB::TeclaEnter)
        return;
    LineasRecepcion &l = lineas;
    const QString linea =
        l.List3ListIndex >= 0 && l.List3ListIndex < l.List3.size() ? l.List3[l.List3ListIndex] : QString();
    txtEdit2.setText(linea.mid(ColRecepcion::ComienzoPrecioUltimos - 1).trimmed());
    l.mList3Visible = false;
    Foco = txtEdit2.objectName();
    CampoValida(txtEdit2);
}

} // namespace Recepcion
