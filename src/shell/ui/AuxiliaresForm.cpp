/*
 * Joins the shell's text, query and conversion routines to Qt widgets and message boxes. The
 * decimal filter works on an EstadoTexto taken from the box and written back to it. The combo
 * loaders query the session's database, while the grid loader also has a form that takes the
 * database from its caller. FormataValorTela and ConverteValor still return a value after showing
 * an error box, so their callers always have something to go on with.
 */
#include "AuxiliaresForm.h"

#include "platform/Mensagens.h"
#include "platform/ui/FiltroTecla.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Conversoes.h"
#include "shell/CopiaArquivos.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

int FiltraTeclaDecimal(int codigo, QLineEdit& caixa, int casas)
{
    // The filter works on this separate state, not on the box, so AplicaEstado must follow it or
    // the changes to text and caret would be lost.
    EstadoTexto e = EstadoDaCaixa(caixa);
    const int r = FiltraTeclaDecimal(codigo, e, casas);
    AplicaEstado(caixa, e);
    return r;
}

void InstalaFiltroDecimal(QLineEdit& caixa, int casas)
{
    InstalaFiltroTecla(caixa, [casas](int codigo, EstadoTexto& e) {
        return FiltraTeclaDecimal(codigo, e, casas);
    });
}

void InstalaFiltroTecla(QLineEdit& caixa, void (*filtro)(int&))
{
    // An in-place filter changes the key code through its reference and sees nothing of the text.
    // The wrapper lets it change its own copy of the code and returns that, the form the general
    // installer expects.
    InstalaFiltroTecla(caixa, [filtro](int codigo, EstadoTexto&) {
        filtro(codigo);
        return codigo;
    });
}

void SelecionaTexto(QLineEdit& caixa)
{
    caixa.setSelection(0, int(caixa.text().size()));
}

void CentralizaForm(QWidget& janela)
{
    // Inside an MDI area the subwindow is the parent of the window, so it is the subwindow that
    // must move, in viewport coordinates. In an area 1000 wide, a subwindow 400 wide goes to x =
    // (1000 - 400) / 2 = 300.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela.parentWidget())) {
        if (QMdiArea* area = sub->mdiArea()) {
            const QSize a = area->viewport()->size();
            sub->move((a.width() - sub->width()) / 2, (a.height() - sub->height()) / 2);
            return;
        }
    }
    const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect r = tela->geometry();
    const QSize tamanho = janela.frameGeometry().size();
    // The screen's own origin counts when there are several: on one that starts at x = 1920 and is
    // 1280 wide, a window 800 wide goes to 1920 + 240 = 2160. The frame size is used because
    // move() places a top-level window by its frame.
    janela.move(r.left() + (r.width() - tamanho.width()) / 2,
                r.top() + (r.height() - tamanho.height()) / 2);
}

void FormataGridsForm(QWidget& janela)
{
    // findChildren searches the whole tree below the window, so grids nested in other containers
    // are reached too; a grid created after this call is not.
    for (Grade* g : janela.findChildren<Grade*>()) {
        g->horizontalHeader()->setVisible(true); // ColumnHeaders
        g->setFrameShape(QFrame::StyledPanel);   // BorderStyle 3
        g->setFrameShadow(QFrame::Sunken);
        g->horizontalHeader()->setFrameShape(QFrame::NoFrame); // HeaderStyle 3
        g->setIconSize(QSize(10, 10));                         // ImageHeight 10
        QFont cabecalho = g->horizontalHeader()->font();
        cabecalho.setFamily(QStringLiteral("Arial"));
        g->horizontalHeader()->setFont(cabecalho);
        QFont fonte = g->font();
        fonte.setFamily(QStringLiteral("Arial"));
        g->setFont(fonte);
    }
}

namespace {
void preenche(QComboBox& combo, const QString& sql, const QVariantList& parametros, bool codigo)
{
    QString erro;
    // ItensCombo reports a failure through erro and not by its return value, so the entries it did
    // read are added before the box is shown.
    const QList<ItemCombo> itens = ItensCombo(SessaoAtual().banco, sql, parametros, codigo, &erro);
    for (const ItemCombo& i : itens)
        combo.addItem(i.texto, i.dado);
    if (!erro.isEmpty()) MsgBox(erro, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro"));
}

// Val: the number at the start of the text (0 when there is none).
qint64 numeroDoTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QChar('-') || t[i] == QChar('+'))) ++i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    // "12 - Obras" gives 12 and "-7a" gives -7. A text with no digits, a lone sign or a number too
    // large for 64 bits fails to convert, and toLongLong then answers 0.
    return t.left(i).toLongLong();
}
} // namespace

void PreencheCombo(QComboBox& combo, const QString& sql, const QVariantList& parametros)
{
    preenche(combo, sql, parametros, false);
}

void PreencheComboCodigo(QComboBox& combo, const QString& sql, const QVariantList& parametros)
{
    preenche(combo, sql, parametros, true);
}

void SelecionaCombo(QComboBox& combo, const QString& texto, bool porTexto)
{
    // This must come before the searches: every text contains the empty one, and as a number it
    // would read as 0, so either search could pick an entry.
    if (texto.isEmpty()) {
        combo.setCurrentIndex(-1);
        return;
    }
    if (porTexto) {
        for (int i = 0; i < combo.count(); ++i)
            if (combo.itemText(i).contains(texto, Qt::CaseSensitive)) {
                combo.setCurrentIndex(i);
                return;
            }
        return;
    }
    const qint64 numero = numeroDoTexto(texto);
    // An entry without a datum would convert to 0 and pass for the number 0, hence the isValid
    // test.
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemData(i).isValid() && combo.itemData(i).toLongLong() == numero) {
            combo.setCurrentIndex(i);
            return;
        }
}

QList<TipoValor> TiposDaGrade(const Grade& grade)
{
    QList<TipoValor> tipos;
    for (int c = 1; c <= grade.quantidadeColunas(); ++c)
        tipos << grade.coluna(c).tipo;
    return tipos;
}

bool CarregaGridMatriz(const QString& sql, MatrizGrid& matriz, Grade& grade,
                       const QVariantList& parametros)
{
    return CarregaGridMatriz(SessaoAtual().banco, sql, matriz, grade, parametros);
}

bool CarregaGridMatriz(const Banco& banco, const QString& sql, MatrizGrid& matriz, Grade& grade,
                       const QVariantList& parametros)
{
    bool ok = false;
    {
        Ampulheta ampulheta;
        try {
            // The list of kinds as last argument selects the overload that fills only the array.
            // ok is set after it returns, so an exception leaves the grid's row count untouched.
            CarregaGridMatriz(banco, sql, matriz, parametros, TiposDaGrade(grade));
            ok = true;
        } catch (const std::exception& e) {
            MostraErro(TextoErroExibicaoDados, e);
        }
    }
    if (ok) {
        // Passing through 0 makes the count change even when a reload brings as many rows as
        // before: 5, 0, 5 instead of 5 to 5.
        grade.defineQuantidadeLinhas(0);
        grade.defineQuantidadeLinhas(matriz.ultimaLinha());
    }
    return ok;
}

QString FormataData(const QString& texto)
{
    const DataDigitada r = FormataDataDigitada(texto);
    if (!r.aviso.isEmpty()) MostraMensagem(r.aviso);
    return r.texto;
}

QString FormataValorTela(const QString& texto)
{
    const std::optional<QString> r = FormataValorDigitado(texto);
    if (r) return *r;
    // A refusal arrives as an empty optional with no error attached, so an ErroTipos is made here
    // to give MostraErro one to show.
    MostraErro(QStringLiteral("Valor Inválido."), ErroTipos());
    return QStringLiteral("0,00");
}

Moeda ConverteValor(QString& texto)
{
    const LeituraValor r = LeValorDigitado(texto);
    if (r.erro) MostraErro(r.contextoErro, *r.erro);
    return r.valor;
}

void MostraCaixa(const std::optional<Caixa>& caixa)
{
    if (caixa) MsgBox(caixa->texto, caixa->botoes, caixa->icone, caixa->titulo, caixa->padrao);
}

bool VerificaConexaoInternet()
{
    const bool responde = ConexaoInternetResponde();
    if (!responde) MostraMensagem(TextoSemConexao());
    return responde;
}

FalhaRotina FalhaComCaixa()
{
    // The lambda captures nothing, so the callback may outlive the function that asked for it.
    return [](const QString& contexto, const std::exception& erro) { MostraErro(contexto, erro); };
}

bool CopiaArquivos(const QString& origem, const QString& destino)
{
    if (TentaCopiaArquivos(origem, destino)) return true;
    MsgBox(TextoFalhaCopia, Botoes::Ok, Icone::Critico, TituloFalhaCopia);
    return false;
}
