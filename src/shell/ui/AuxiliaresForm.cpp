#include "AuxiliaresForm.h"

#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScreen>

int FiltraTeclaDecimal(int codigo, QLineEdit& caixa, int casas)
{
    EstadoTexto e;
    e.texto = caixa.text();
    if (caixa.hasSelectedText()) {
        e.inicio = caixa.selectionStart();
        e.tamanho = int(caixa.selectedText().size());
    } else {
        e.inicio = caixa.cursorPosition();
        e.tamanho = 0;
    }
    const EstadoTexto antes = e;
    const int r = FiltraTeclaDecimal(codigo, e, casas);
    if (e.texto != antes.texto || e.inicio != antes.inicio || e.tamanho != antes.tamanho) {
        caixa.setText(e.texto);
        if (e.tamanho > 0)
            caixa.setSelection(e.inicio, e.tamanho);
        else
            caixa.setCursorPosition(e.inicio);
    }
    return r;
}

namespace {

class FiltroCaixa : public QObject
{
public:
    FiltroCaixa(QLineEdit& caixa, FiltroTecla filtro)
        : QObject(&caixa), m_caixa(caixa), m_filtro(std::move(filtro))
    {
        caixa.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || m_reenviando) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = 0;
        switch (tecla->key()) {
        case Qt::Key_Backspace:
            codigo = Tecla::Retrocesso;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            codigo = Tecla::Enter;
            break;
        case Qt::Key_Delete:
            codigo = Tecla::Excluir;
            break;
        default:
            if (tecla->text().size() == 1 && tecla->text().at(0).isPrint() &&
                !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                codigo = tecla->text().at(0).unicode();
        }
        if (codigo == 0) return false;
        const int novo = m_filtro(codigo, m_caixa);
        if (novo == codigo) return false;
        if (novo == 0) return true;
        // The replacing key reaches the box as if it had been typed.
        Qt::Key k = Qt::Key_unknown;
        QString texto = QString(QChar(char16_t(novo)));
        if (novo == Tecla::Retrocesso) {
            k = Qt::Key_Backspace;
            texto.clear();
        } else if (novo == Tecla::Enter) {
            k = Qt::Key_Return;
            texto = QStringLiteral("\r");
        } else if (novo == Tecla::Excluir) {
            k = Qt::Key_Delete;
            texto.clear();
        } else if (novo < 0x80) {
            k = Qt::Key(QChar(char16_t(novo)).toUpper().unicode());
        }
        QKeyEvent outra(QEvent::KeyPress, k, Qt::NoModifier, texto);
        QScopedValueRollback guarda(m_reenviando, true);
        QCoreApplication::sendEvent(objeto, &outra);
        return true;
    }

private:
    QLineEdit& m_caixa;
    FiltroTecla m_filtro;
    bool m_reenviando = false;
};

} // namespace

void InstalaFiltroTecla(QLineEdit& caixa, FiltroTecla filtro)
{
    new FiltroCaixa(caixa, std::move(filtro));
}

void InstalaFiltroDecimal(QLineEdit& caixa, int casas)
{
    InstalaFiltroTecla(
        caixa, [casas](int codigo, QLineEdit& c) { return FiltraTeclaDecimal(codigo, c, casas); });
}

void InstalaFiltroTecla(QLineEdit& caixa, void (*filtro)(int&))
{
    InstalaFiltroTecla(caixa, [filtro](int codigo, QLineEdit&) {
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
    janela.move(r.left() + (r.width() - tamanho.width()) / 2,
                r.top() + (r.height() - tamanho.height()) / 2);
}

void FormataGridsForm(QWidget& janela)
{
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
    const QList<ItemCombo> itens = ItensCombo(sql, parametros, codigo, &erro);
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
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemData(i).isValid() && combo.itemData(i).toLongLong() == numero) {
            combo.setCurrentIndex(i);
            return;
        }
}

bool CarregaGridMatriz(const QString& sql, MatrizGrid& matriz, Grade& grade,
                       const QVariantList& parametros, const QList<int>& colunasMoeda)
{
    bool ok = false;
    {
        Ampulheta ampulheta;
        ok = CarregaGridMatriz(sql, matriz, parametros, colunasMoeda);
    }
    if (ok) {
        grade.defineQuantidadeLinhas(0);
        grade.defineQuantidadeLinhas(matriz.ultimaLinha());
    }
    return ok;
}
