#include "reception/lineas/area_lineas.h"

#include "db/db_dll.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/modglobal_tareas.h"
#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/tozijix2.h"
#include "reception/formulario/estado_recepcion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

namespace Recepcion {

namespace {

const char *const NombresGrillas[] = {"MSFlexGrid1", "MSFlexGrid2", "MSFlexGrid3"};

// The trap of the editor routines: an invalid argument (5) goes on with the next step, any other
// error goes to the general handler under the label.
ModGlobal::Trampa trampaLineas(const QString &rutina)
{
    return ModGlobal::Trampa(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        if (e.Number == 5)
            return int(vbIgnore);
        return ModGlobal::ManejaError(e, ModGlobal::BotonesError, r);
    });
}

// The hours editor as the hours-entry routine sees it.
class CajaHoras : public ModGlobal::CajaDeTexto {
public:
    explicit CajaHoras(EditorCelda &e) : m_e(e) {}
    QString texto() const override { return m_e.text(); }
    void fijarTexto(const QString &texto) override { m_e.setText(texto); }
    void fijarLargoMaximo(int largo) override { m_e.setMaxLength(largo); }
    void seleccionar(int inicio, int) override { m_e.setSelStart(inicio); }

private:
    EditorCelda &m_e;
};

bool vacio(const QString &t)
{
    return t.trimmed().isEmpty();
}

} // namespace

LineasRecepcion::LineasRecepcion(EstadoRecepcion &estado) : f(estado)
{
    for (int i = 0; i < 3; ++i) {
        GrillaFlex &g = grilla(i);
        QObject::connect(&g, &GrillaFlex::LeaveCell, &g, [this, i] { LeaveCell(i); });
        QObject::connect(&g, &GrillaFlex::EnterCell, &g, [this, i] { EnterCell(i); });
    }
}

GrillaFlex &LineasRecepcion::grilla(int i)
{
    return i == GrillaTareas ? f.MSFlexGrid1 : i == GrillaArticulos ? f.MSFlexGrid2 : f.MSFlexGrid3;
}

EditorCelda &LineasRecepcion::editor(int i)
{
    return i == GrillaTareas ? f.txtEdit : i == GrillaArticulos ? f.txtEdit2 : f.txtEdit3;
}

int LineasRecepcion::grillaDe(const EditorCelda &e) const
{
    if (&e == &f.txtEdit)
        return GrillaTareas;
    if (&e == &f.txtEdit2)
        return GrillaArticulos;
    if (&e == &f.txtEdit3)
        return GrillaOtros;
    return -1;
}

bool LineasRecepcion::puedeEditar(int i) const
{
    const GrillaFlex &g = i == GrillaTareas      ? f.MSFlexGrid1
                          : i == GrillaArticulos ? f.MSFlexGrid2
                                                 : f.MSFlexGrid3;
    const int col = g.Col();
    const QString codigo = g.TextMatrix(g.Row(), 0).trimmed();
    if (i == GrillaTareas) {
        if (col == ColTarea::Descripcion || col == ColTarea::Total)
            return false;
        if (col > ColTarea::Descripcion)
            return ModGlobal::PuedeModificarImporte(g.TextMatrix(g.Row(), ColTarea::Codigo));
        return true;
    }
    if (i == GrillaArticulos) {
        if (col == ColArticulo::Descripcion)
            return codigo == QLatin1String("*") || f.mModificaDescArt;
        if (col == ColArticulo::Total)
            return false;
        if (col == ColArticulo::Unidad || col == ColArticulo::Cantidad)
            return !codigo.isEmpty();
        return true;
    }
    return col != ColOtroConcepto::Importe;
}

void LineasRecepcion::MsflexGridEdt(int i, int &KeyAscii)
{
    GrillaFlex &g = grilla(i);
    EditorCelda &e = editor(i);
    bool abre = false;
    ModGlobal::Trampa t = trampaLineas(QString());
    t.paso([&] { abre = puedeEditar(i); });
    if (!abre || t.abandonada())
        return;
    // The editors take every key: the key filter of the support library only changes the keys of
    // the date boxes.
    t.paso([&] {
        if (KeyAscii >= 0 && KeyAscii <= 32) {
            e.setText(g.Text());
            e.setSelStart(1000);
        } else {
            e.setText(QString(QChar(KeyAscii)));
            e.setSelStart(1);
        }
    });
    t.paso([&] {
        e.setLeft(g.CellLeft());
        e.setTop(g.CellTop());
        e.setWidth(g.CellWidth());
        e.setVisible(true);
    });
    t.paso([&] { f.mCmnCptes().TextPropiedades(&e, g.Col()); });
    t.paso([&] {
        if (g.Height() > 0 && g.Height() < g.CellTop() + g.CellHeight())
            g.setTopRow(g.TopRow() + 1);
    });
    t.paso([&] { f.Foco = e.objectName(); });
    t.paso([&] { f.RefrescaTotales(); });
}

void LineasRecepcion::txtEdit_KeyDown(int i, int KeyCode)
{
    EditorCelda &e = editor(i);
    if (KeyCode == 27) {
        // Escape drops what was typed: the cell keeps its value.
        EditKeyCode(i, KeyCode);
        return;
    }
    if (!EsTeclaDeSalida(KeyCode) && KeyCode != 38 && KeyCode != 40)
        return;
    f.CampoValida(e);
    if (i == GrillaArticulos && KeyCode == 40 && f.MSFlexGrid2.Col() == ColArticulo::PrecioUnitario &&
        List3Visible) {
        List3ListIndex = 0;
        f.Foco = QStringLiteral("List3");
    }
    if (!f.mError)
        EditKeyCode(i, KeyCode);
}

bool LineasRecepcion::siguienteLinea(GrillaFlex &g)
{
    if (g.Row() < g.Rows() - 1) {
        g.setRow(g.Row() + 1);
        g.setCol(0);
        return true;
    }
    std::int16_t permitidas = 0, usadas = 0;
    if (!f.mCmnCptes().ValidaCantidadLineasCpte(QStringLiteral("PR"),
                                                f.Texto(QStringLiteral("LETRA")).trimmed(), &f.MSFlexGrid1,
                                                &f.MSFlexGrid2, &f.MSFlexGrid3, permitidas, usadas, 1, false))
        return false;
    g.setRows(g.Rows() + 1);
    g.setRow(g.Rows() - 1);
    g.setCol(0);
    return true;
}

void LineasRecepcion::EditKeyCode(int i, int KeyCode)
{
    GrillaFlex &g = grilla(i);
    EditorCelda &e = editor(i);
    const QString nombre = QString::fromLatin1(NombresGrillas[i]);
    ModGlobal::Trampa t = trampaLineas(QStringLiteral("EditKeyCode"));
    bool fin = false;
    t.paso([&] {
        switch (KeyCode) {
        case 27:
            e.setVisible(false);
            f.Foco = nombre;
            break;
        case 38:
            f.Foco = nombre;
            Confirmar(i);
            if (g.Row() > g.FixedRows())
                g.setRow(g.Row() - 1);
            break;
        case 40:
            f.Foco = nombre;
            Confirmar(i);
            if (g.Row() < g.Rows() - 1) {
                g.setRow(g.Row() + 1);
                g.setCol(0);
            }
            break;
        case 13: {
            f.Foco = nombre;
            Confirmar(i);
            const int col = g.Col();
            const QString codigo = g.TextMatrix(g.Row(), 0).trimmed();
            const int ultima = i == GrillaTareas      ? ColRecepcion::UltimaTarea
                               : i == GrillaArticulos ? ColRecepcion::UltimaArticulo
                                                      : ColRecepcion::UltimaOtro;
            int siguiente = -1; // -1: the next-line step; -2: the cursor stays
            if (col == ultima) {
                siguiente = -1;
            } else if (i == GrillaTareas) {
                if (col == ColTarea::Codigo)
                    siguiente = !codigo.isEmpty() && ModGlobal::PuedeModificarImporte(codigo)
                                    ? ColTarea::Cantidad
                                    : -1;
                else if (col == ColTarea::Importe)
                    siguiente = -1;
                else
                    siguiente = col + 1;
            } else if (i == GrillaArticulos) {
                if (col == ColArticulo::Codigo)
                    siguiente = codigo == QLatin1String("*") ? ColArticulo::Descripcion
                                : f.mListaPorItem            ? ColArticulo::Lista
                                                             : ColArticulo::Cantidad;
                else if (col == ColArticulo::Descripcion)
                    siguiente = f.mListaPorItem ? ColArticulo::Lista : ColArticulo::Cantidad;
                else if (col == ColArticulo::Lista)
                    siguiente = f.mListaPorItem ? ColArticulo::Cantidad : -2;
                else if (col == ColArticulo::Cantidad || col == ColArticulo::PorcDto)
                    siguiente =
                        ToziJix2::TextoAImporte(
                            g.TextMatrix(g.Row(), ColArticulo::PrecioUnitario).trimmed()) == Moneda() ||
                                f.mVadozaModificaPrecio
                            ? ColArticulo::PrecioUnitario
                            : -1;
                else if (col == ColArticulo::Total)
                    siguiente = -1;
                else if (col == ColArticulo::Unidad)
                    siguiente = f.mPideDeposito ? ColArticulo::Deposito : ColArticulo::ImporteLista;
                else
                    siguiente = col + 1;
            } else {
                siguiente = f.chkCargaRapida ? -1 : col + 1;
            }
            if (siguiente >= 0)
                g.setCol(siguiente);
            else if (siguiente == -1 && !siguienteLinea(g))
                fin = true;
            break;
        }
        default:
            break;
        }
    });
    if (fin || t.abandonada())
        return;
    t.paso([&] {
        if (g.Height() > 0 && g.Height() < g.CellTop() + g.CellHeight())
            g.setTopRow(g.TopRow() + 1);
    });
    t.paso([&] { f.RefrescaTotales(); });
}

void LineasRecepcion::MsflexKey(int i, int KeyCode)
{
    GrillaFlex &g = grilla(i);
    ModGlobal::Trampa t(QStringLiteral("MSFlexGrid1_KeyDown"));
    bool refrescar = true;
    t.paso([&] {
        if (KeyCode == 46) {
            if (g.Rows() > 2) {
                g.RemoveItem(g.Row());
            } else if (g.Rows() == 2) {
                for (int c = 0; c < g.Cols(); ++c)
                    g.setTextMatrix(g.Row(), c, QString());
            }
        } else if (KeyCode == 45) {
            std::int16_t permitidas = 0, usadas = 0;
            if (f.mCmnCptes().ValidaCantidadLineasCpte(
                    QStringLiteral("PR"), f.Texto(QStringLiteral("LETRA")).trimmed(), &f.MSFlexGrid1,
                    &f.MSFlexGrid2, &f.MSFlexGrid3, permitidas, usadas, 1, false)) {
                g.AddItem(QString(), g.Row() + 1);
            } else {
                refrescar = false;
                Dialogos::MsgBox(
                    QStringLiteral("No se pueden agregar lineas porque superarían a las autorizadas en "
                                   "Confuiguración de Comprobantes ") +
                        QString::number(permitidas),
                    vbQuestion + vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
            }
        }
    });
    if (refrescar && !t.abandonada())
        t.paso([&] { f.RefrescaTotales(); });
}

void LineasRecepcion::txtEdit_KeyPress(int i, int &KeyAscii)
{
    EditorCelda &e = editor(i);
    if (i == GrillaTareas &&
        e.property("DataField").toString().compare(QLatin1String("HorasEstimadas"), Qt::CaseInsensitive) ==
            0) {
        CajaHoras caja(e);
        ModGlobal::TeclaHoraTextBox(caja, KeyAscii);
        return;
    }
    if (i == GrillaOtros &&
        ModGlobal::Cfg(QStringLiteral("AcotaLargoOCenPR"))
                .trimmed()
                .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0 &&
        f.MSFlexGrid3.Col() == ColOtroConcepto::Detalle) {
        if (f.medidor(e.text()) >= f.MSFlexGrid3.ColWidth(ColOtroConcepto::Detalle))
            KeyAscii = 0;
    }
}

void LineasRecepcion::txtEdit2_Change()
{
    if (!f.ChkUltimosDiez)
        return;
    if (f.MSFlexGrid2.Col() != ColArticulo::PrecioUnitario || f.txtEdit2.text().isEmpty()) {
        List3.clear();
        List3Visible = false;
        return;
    }
    List3Visible = false;
    List3.clear();
    if (mRsUltimosPrecios.State() != ADODB::adStateOpen || mRsUltimosPrecios.RecordCount() == 0)
        return;
    List3 << QStringLiteral("Fecha") + QString(15, u' ') + QStringLiteral("TC IdComprobante") +
                 QString(15, u' ') + QStringLiteral("Cantidad\tImporte S/IVA");
    for (mRsUltimosPrecios.MoveFirst(); !mRsUltimosPrecios.Eof(); mRsUltimosPrecios.MoveNext()) {
        List3Visible = true;
        const QString importe = mRsUltimosPrecios.Fields(7).Value().textoNoNulo();
        List3 << ModGlobal::FormateaFecha(mRsUltimosPrecios.Fields(2).Value().CDate(),
                                          QStringLiteral("dd/mm/yyyy")) +
                     QString(6, u' ') + mRsUltimosPrecios.Fields(0).Value().textoNoNulo() + u' ' +
                     mRsUltimosPrecios.Fields(1).Value().textoNoNulo() + QString(18, u' ') +
                     mRsUltimosPrecios.Fields(6).Value().textoNoNulo() + QString(19, u' ') + importe +
                     QString(500, u' ') + importe;
    }
}

void LineasRecepcion::recargaUltimosPrecios()
{
    QString sql = QStringLiteral(
        "SELECT TOP 10 c.TC, c.IDCOMPROBANTE, c.FECHA, c.CUENTA, c.NOMBRE AS RAZON_SOCIAL, i.IDUNIDAD, "
        "i.CANTIDAD, "
        "i.IMPORTE_S_IVA, i.AlicIVA FROM V_MV_Cpte c INNER JOIN V_MV_CpteInsumos i ON c.TC = i.TC AND "
        "c.IDCOMPROBANTE = i.IDCOMPROBANTE WHERE c.TC = 'PR' AND i.IDARTICULO = ? AND c.CUENTA = ? "
        "ORDER BY c.FECHA DESC");
    const QString codigo = ToziJix2::CodigoFormateado(
        f.MSFlexGrid2.TextMatrix(f.MSFlexGrid2.Row(), ColArticulo::Codigo), ToziJix2::AnchoCodigoArticulo);
    gDB_Dll().AbrirRecordsetConParametros(
        sql, mRsUltimosPrecios, {Valor(codigo), Valor(f.Texto(QStringLiteral("CUENTA")).trimmed())});
}

void LineasRecepcion::detalleYItems(bool recargarPrecios)
{
    f.mCmnCptes().MuestraDetalleArticulos(&f.MSFlexGrid2, &f.StatB, 4);
    std::int32_t tareas = 0, articulos = 0, otros = 0;
    double unidades = 0;
    const std::int32_t items = f.mCmnCptes().CuentaItems(&f.MSFlexGrid1, &f.MSFlexGrid2, &f.MSFlexGrid3,
                                                         tareas, articulos, otros, unidades);
    f.mCmnCptes().MuestraDetalle(QStringLiteral("Items:  ") + QString::number(items), f.StatB, 2);
    if (recargarPrecios)
        recargaUltimosPrecios();
}

void LineasRecepcion::Confirmar(int i)
{
    EditorCelda &e = editor(i);
    if (!e.isVisible())
        return;
    grilla(i).setText(e.text());
    e.setVisible(false);
}

void LineasRecepcion::EnterCell(int i)
{
    EditorCelda &e = editor(i);
    f.TextoConsultaTag = e.property("Tag").toString();
    f.TextoConsultaCaja = -1;
    f.TextoConsultaEditor = &e;
    if (!e.isVisible())
        e.setText(QString());
    f.mCmnCptes().TextPropiedades(&e, grilla(i).Col());
    f.TextoConsultaTag = e.property("Tag").toString();
    if (i == GrillaArticulos && !f.mValidandoTodo)
        detalleYItems(false);
}

void LineasRecepcion::LeaveCell(int i)
{
    if (i == GrillaArticulos && !f.mValidandoTodo)
        detalleYItems(true);
    Confirmar(i);
}

void LineasRecepcion::GotFocus(int i)
{
    f.mCmnCptes().TextPropiedades(&editor(i), grilla(i).Col());
    f.TextoConsultaTag = editor(i).property("Tag").toString();
    f.TextoConsultaCaja = -1;
    f.TextoConsultaEditor = &editor(i);
    Confirmar(i);
}

void LineasRecepcion::Click(int i)
{
    if (i == GrillaTareas)
        return;
    f.mCmnCptes().TextPropiedades(&editor(i), grilla(i).Col());
    f.TextoConsultaTag = editor(i).property("Tag").toString();
    f.TextoConsultaCaja = -1;
    f.TextoConsultaEditor = &editor(i);
}

void LineasRecepcion::KeyDown(int i, int KeyCode)
{
    f.mCmnCptes().TextPropiedades(&editor(i), grilla(i).Col());
    f.TextoConsultaTag = editor(i).property("Tag").toString();
    f.TextoConsultaCaja = -1;
    f.TextoConsultaEditor = &editor(i);
    MsflexKey(i, KeyCode);
}

void LineasRecepcion::KeyPress(int i, int KeyAscii)
{
    MsflexGridEdt(i, KeyAscii);
}

void LineasRecepcion::DblClick(int i)
{
    int espacio = 32;
    MsflexGridEdt(i, espacio);
}

void LineasRecepcion::SSTab1_Click(int tab)
{
    if (tab < 1 || tab > 3)
        return;
    const int i = tab - 1;
    GrillaFlex &g = grilla(i);
    try {
        g.setCol(0);
    } catch (const ErrorVB &) {
    }
    try {
        g.setRow(1);
    } catch (const ErrorVB &) {
    }
    f.Foco = QString::fromLatin1(NombresGrillas[i]);
    if (i == GrillaArticulos && !f.mValidandoTodo) {
        try {
            f.mCmnCptes().MuestraDetalleArticulos(&f.MSFlexGrid2, &f.StatB, 4);
        } catch (const ErrorVB &) {
        }
    }
}

void LineasRecepcion::detalleArticulo(const QString &codigo)
{
    QString item = QStringLiteral("Item: "), costo = QStringLiteral("FhUltimoCosto: ");
    if (!vacio(codigo)) {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT IdArticulo, Descripcion, fhultimocosto FROM V_MA_ARTICULOS WHERE "
                           "IDARTICULO = ?");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo))});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            item += rs.Fields(0).Value().textoNoNulo().trimmed() + QStringLiteral(" | ") +
                    rs.Fields(1).Value().textoNoNulo().trimmed();
            costo += rs.Fields(2).Value().textoNoNulo();
        }
        gDB_Dll().CierraRecordset(rs);
    }
    f.StatB1.Panels(1).Text = item;
    f.StatB1.Panels(2).Text = costo;
}

// ---- Entry by program ---------------------------------------------------------------------------

void LineasRecepcion::IrACelda(int i, int fila, int col)
{
    GrillaFlex &g = grilla(i);
    if (fila >= g.Rows())
        g.setRows(fila + 1);
    g.setRow(fila);
    g.setCol(col);
}

void LineasRecepcion::AbrirEditor(int i)
{
    DblClick(i);
}

void LineasRecepcion::EscribirEditor(int i, const QString &texto)
{
    EditorCelda &e = editor(i);
    e.setText(texto);
    e.setSelStart(int(texto.size()));
    if (i == GrillaArticulos)
        txtEdit2_Change();
}

bool LineasRecepcion::EnviarTecla(int i, int KeyCode)
{
    txtEdit_KeyDown(i, KeyCode);
    return !f.mError;
}

} // namespace Recepcion
