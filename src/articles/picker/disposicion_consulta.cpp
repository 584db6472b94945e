#include "articles/picker/disposicion_consulta.h"

namespace ConsArticulos {

ControlesConsulta ControlesDisenados()
{
    const struct {
        const char *nombre;
        double l, t, w, h;
        bool visible;
    } tabla[] = {
        {"FrmConsArticulos", 0, 0, 12720, 7770, true},  {"SSTab1", 0, 840, 3600, 3900, true},
        {"TreeView1", 120, 120, 3390, 3285, true},      {"TreeView2", 120, 120, 3390, 3375, true},
        {"FrmFiltros", 0, 4800, 3570, 3150, true},      {"SSTab2", 3675, 840, 7575, 2520, true},
        {"ListView1", 120, 360, 7215, 2655, true},      {"MSFlexGrid2", 0, 1140, 7335, 2460, true},
        {"txtFields(9)", 1440, 360, 3615, 285, true},   {"frmImgCatalogo", 240, 240, 3015, 2055, false},
        {"PctImagenCat", 240, 360, 2295, 1935, true},   {"cmdCatAgregar", 120, 360, 1335, 675, true},
        {"cmdCatQuitar", 1560, 360, 1335, 675, true},   {"txtCatcantidad", 120, 1200, 1095, 555, true},
        {"cmdCatAdd", 1320, 1200, 1455, 495, true},     {"LblSimilares", 3675, 3360, 4815, 255, false},
        {"MSFlexGrid1", 3675, 3120, 7575, 1335, false}, {"FrmDetalle", 3675, 4680, 7575, 2895, true},
        {"PctImagen", 0, 120, 2295, 1935, true},        {"TxtNotas", 2280, 120, 3495, 1935, true},
        {"MSFlexGrid3", 6000, 480, 375, 1455, true},    {"CmdFichaStock", 6480, 120, 1300, 855, true},
        {"CmdMaestroart", 6480, 1080, 1300, 855, true}, {"CmdNuevoArticulo", 6480, 1980, 1300, 855, true},
        {"cmdDescargar", 6000, 0, 2100, 855, true},     {"CmdAceptaCierra", 6945, 0, 2100, 855, true},
        {"CmdConsultar", 7920, 0, 1350, 855, true},     {"CmdExpExcel", 8880, 0, 1500, 855, true},
        {"CmdCancelar", 9705, 0, 855, 855, true},       {"cmdAsignarImagenes", 6000, 840, 975, 195, false},
        {"chkImagenes", 8640, 840, 1700, 255, true},    {"FrmBuscar", 5760, 120, 3135, 735, true},
        {"FrmBC", 3720, 120, 2175, 735, true},
    };
    ControlesConsulta c;
    for (const auto &f : tabla)
        c[QString::fromLatin1(f.nombre)] = Geometria{f.l, f.t, f.w, f.h, f.visible};
    return c;
}

namespace {

// The assignments of a pass: sizes below 0 are refused, one by one.
class PasoDisposicion {
public:
    explicit PasoDisposicion(ControlesConsulta &c) : m_c(c) {}
    Geometria &g(const char *n) { return m_c[QString::fromLatin1(n)]; }
    double W(const char *n) { return g(n).Width; }
    double H(const char *n) { return g(n).Height; }
    double L(const char *n) { return g(n).Left; }
    double T(const char *n) { return g(n).Top; }
    void ancho(const char *n, double v)
    {
        if (v >= 0)
            g(n).Width = v;
    }
    void alto(const char *n, double v)
    {
        if (v >= 0)
            g(n).Height = v;
    }
    void izquierda(const char *n, double v) { g(n).Left = v; }
    void arriba(const char *n, double v) { g(n).Top = v; }
    void visible(const char *n, bool v) { g(n).Visible = v; }
    // Move: the four values at once, refused whole when a size is negative.
    void mover(const char *n, double l, double t, double w, double h)
    {
        if (w < 0 || h < 0)
            return;
        g(n) = Geometria{l, t, w, h, g(n).Visible};
    }

private:
    ControlesConsulta &m_c;
};

} // namespace

void Form_Resize(ControlesConsulta &c, double Wv, double Hv, bool S, bool catalogo)
{
    PasoDisposicion p(c);
    const double G = p.H("MSFlexGrid1");
    p.ancho("SSTab2", Wv - p.W("SSTab1") - 220);
    p.alto("SSTab2", Hv - 1800 - p.H("FrmDetalle") - (S ? G : 0));
    p.ancho("ListView1", Wv - p.W("SSTab1") - 370);
    p.alto("ListView1", Hv - 2100 - p.H("FrmDetalle") - 100 - (S ? G : 0));
    if (S) {
        p.arriba("LblSimilares", p.T("SSTab2") + p.H("SSTab2") + 50);
        p.arriba("MSFlexGrid1", p.T("SSTab2") + p.H("SSTab2") + p.H("LblSimilares") + 20);
        p.alto("MSFlexGrid1", 1200);
        p.izquierda("MSFlexGrid1", p.L("SSTab2"));
        p.izquierda("LblSimilares", p.L("MSFlexGrid1"));
        p.ancho("MSFlexGrid1", p.W("ListView1") - 100);
        p.ancho("LblSimilares", p.W("MSFlexGrid1"));
        p.visible("LblSimilares", true);
        p.visible("MSFlexGrid1", true);
    } else {
        p.visible("LblSimilares", false);
        p.visible("MSFlexGrid1", false);
    }
    p.ancho("MSFlexGrid2", p.W("ListView1"));
    p.alto("MSFlexGrid2", p.H("ListView1") - 2 * p.H("txtFields(9)") - 100);
    p.ancho("FrmDetalle", p.W("ListView1"));
    p.arriba("FrmDetalle",
             p.T("SSTab2") + p.H("SSTab2") + 50 + (S ? p.H("LblSimilares") + p.H("MSFlexGrid1") - 100 : 0));
    const double cancelar = p.W("CmdCancelar");
    const double excel = p.W("CmdExpExcel");
    const double consultar = p.W("CmdConsultar");
    const double acepta = p.W("CmdAceptaCierra");
    p.izquierda("CmdCancelar", Wv - cancelar - 100);
    p.izquierda("CmdExpExcel", Wv - cancelar - excel - 100);
    p.izquierda("CmdConsultar", Wv - cancelar - excel - consultar - 100);
    p.izquierda("CmdAceptaCierra", Wv - cancelar - consultar - excel - acepta - 100);
    p.izquierda("cmdDescargar", Wv - cancelar - consultar - excel - 2 * acepta - 100);
    p.izquierda("cmdAsignarImagenes",
                Wv - p.W("cmdDescargar") - cancelar - consultar - excel - 2 * acepta - 100);
    p.izquierda("chkImagenes", p.L("CmdExpExcel"));
    p.arriba("chkImagenes", p.T("CmdExpExcel") + p.H("CmdExpExcel") + 20);
    p.alto("SSTab1", p.H("SSTab2") + 50 + (S ? p.H("MSFlexGrid1") + p.H("LblSimilares") : 0));
    p.alto("TreeView1", p.H("SSTab1") - 400);
    p.alto("TreeView2", p.H("TreeView1"));
    p.ancho("MSFlexGrid3", 4500);
    p.ancho("TxtNotas",
            p.W("FrmDetalle") - p.W("PctImagen") - 800 - p.W("CmdFichaStock") - p.W("MSFlexGrid3"));
    p.izquierda("MSFlexGrid3", p.L("TxtNotas") + p.W("TxtNotas") + 10);
    p.arriba("MSFlexGrid3", p.T("TxtNotas"));
    p.alto("MSFlexGrid3", p.H("TxtNotas"));
    p.izquierda("CmdFichaStock", p.L("MSFlexGrid3") + p.W("MSFlexGrid3") + 100);
    p.izquierda("CmdMaestroart", p.L("CmdFichaStock"));
    p.izquierda("CmdNuevoArticulo", p.L("CmdFichaStock"));
    p.arriba("FrmFiltros", p.T("SSTab1") + p.H("SSTab1") + 100);
    if (catalogo) {
        p.visible("frmImgCatalogo", true);
        p.izquierda("frmImgCatalogo", 100);
        p.ancho("frmImgCatalogo", p.W("SSTab2") * 30 / 100);
        p.alto("frmImgCatalogo", p.H("ListView1") - 100);
        p.ancho("ListView1", p.W("SSTab2") - p.W("frmImgCatalogo") - 400);
        p.izquierda("ListView1", p.L("frmImgCatalogo") + p.W("frmImgCatalogo") + 100);
        p.ancho("PctImagenCat", p.W("frmImgCatalogo") - 500);
        p.alto("PctImagenCat", p.H("frmImgCatalogo") - p.H("cmdCatAgregar") - p.H("txtCatcantidad") - 500);
        const double mitad = p.W("frmImgCatalogo") / 2 - 300;
        p.mover("cmdCatAgregar", p.L("PctImagenCat"),
                p.T("frmImgCatalogo") + p.H("frmImgCatalogo") - 2 * p.H("cmdCatAgregar") - 500, mitad,
                p.H("cmdCatAgregar"));
        p.mover("cmdCatQuitar", p.W("cmdCatAgregar") + 300, p.T("cmdCatAgregar"), mitad,
                p.H("cmdCatAgregar"));
        p.mover("txtCatcantidad", p.L("cmdCatAgregar"), p.T("cmdCatAgregar") + p.H("cmdCatAgregar") + 50,
                p.W("cmdCatAgregar"), p.H("cmdCatAgregar") - 100);
        p.mover("cmdCatAdd", p.L("cmdCatQuitar"), p.T("txtCatcantidad"), p.W("cmdCatQuitar"),
                p.H("cmdCatQuitar") - 100);
    } else {
        p.visible("frmImgCatalogo", false);
        p.izquierda("ListView1", 100);
    }
    p.izquierda("FrmBuscar", p.L("cmdDescargar") - p.W("FrmBuscar"));
    p.izquierda("FrmBC", p.L("FrmBuscar") - p.W("FrmBC"));
}

} // namespace ConsArticulos
