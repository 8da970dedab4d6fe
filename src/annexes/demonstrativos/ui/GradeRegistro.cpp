/*
 * Joins a register's rows to an editable grid by answering the grid's signals. Preenche reads the
 * rows into m_linhas and resets the row count; leituraLinha then fills each grid row through
 * preencheBuffer, while campos turns an edited row back into the register's field list. An insert,
 * update or delete runs its statement first and touches m_linhas only once that has succeeded, so
 * that a failure leaves the array as it was.
 */
#include "GradeRegistro.h"

#include "platform/Ponteiro.h"
#include "platform/Teclas.h"

#include <QHeaderView>

GradeRegistro::GradeRegistro(RegistroLivre registro, const QList<Coluna>& colunas, Exclusao exclusao,
                             QWidget* pai)
    : Grade(pai), m_registro(std::move(registro)), m_colunas(colunas), m_exclusao(std::move(exclusao))
{
    for (const Coluna& c : m_colunas) {
        ColunaGrade g = c.grade;
        // A computed column is locked and greyed here, whatever its ColunaGrade asked for.
        if (c.calculada) {
            g.editavel = false;
            g.estilo = EstiloCinza;
        }
        adicionaColuna(g);
    }
    permiteInclusao(true);
    // The statements' captions are long: they wrap over three lines.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Three lines of text plus 10 pixels: with a font height of 16 the header is 58 high.
    horizontalHeader()->setFixedHeight(fontMetrics().height() * 3 + 10);

    connect(this, &Grade::teclaPressionada, this, [](int, EstadoTexto&, int& codigo) {
        if (codigo != 8) BloqueiaApostrofo(codigo);
    });
    connect(this, &Grade::aposEdicao, this, [this](int coluna) {
        if (aposEditar) aposEditar(coluna);
    });
    // Without a critica, or when its answer is blank, the row goes on to be written; spaces alone
    // count as no objection.
    connect(this, &Grade::antesAtualizar, this, [this](bool& cancelar) {
        if (!critica) return;
        const QString texto = critica();
        if (texto.trimmed().isEmpty()) return;
        MostraMensagem(texto);
        cancelar = true;
    });
    connect(this, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        if (l >= 1 && l <= m_linhas.size()) preencheBuffer(m_linhas.at(l - 1), v);
    });
    connect(this, &Grade::inclusao, this, [this](const BufferLinha& v, bool& falhou) {
        Ampulheta ampulheta;
        try {
            // The 0 holds the place until Inclui answers the row's number, and the append comes
            // last so that a failed insert leaves no entry behind.
            LinhaRegistro l{0, m_registro.ComoGravados(campos(v)), m_registro.bimReferencia()};
            l.seq = m_registro.Inclui(l.valores);
            m_linhas.append(l);
        } catch (...) {
            falhou = true;
            MostraErro(QStringLiteral("Erro na Inclusão dados no Anexo"));
        }
    });
    connect(this, &Grade::atualizacao, this, [this](int linha, const BufferLinha& v, bool& falhou) {
        Ampulheta ampulheta;
        try {
            // The row keeps its number and its own period; only the fields come from the grid.
            const LinhaRegistro& antes = m_linhas.at(linha - 1);
            const LinhaRegistro l{antes.seq, m_registro.ComoGravados(campos(v)), antes.bimReferencia};
            m_registro.Atualiza(l);
            m_linhas[linha - 1] = l;
        } catch (...) {
            falhou = true;
            MostraErro(QStringLiteral("Erro na Atualização."));
        }
    });
    connect(this, &Grade::antesExclusao, this, [this](PedidoExclusao& pedido) {
        pedido.respondido = true;
        pedido.cancelar = MsgBox(m_exclusao.pergunta, Botoes::SimNao, m_exclusao.icone, m_exclusao.titulo) !=
                          Resposta::Sim;
    });
    connect(this, &Grade::exclusao, this, [this](int linha, bool& falhou) {
        Ampulheta ampulheta;
        try {
            m_registro.Exclui(m_linhas.at(linha - 1).seq);
            m_linhas.removeAt(linha - 1);
        } catch (...) {
            falhou = true;
            MostraErro(QStringLiteral("Erro na Exclusão."));
        }
    });
}

bool GradeRegistro::Preenche()
{
    try {
        Ampulheta ampulheta;
        // Assigned only if Lista returns, so after an error the old rows stay.
        m_linhas = m_registro.Lista();
    } catch (...) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"));
        return false;
    }
    // Going through zero drops the old rows even when the new count is the same.
    defineQuantidadeLinhas(0);
    defineQuantidadeLinhas(int(m_linhas.size()));
    return true;
}

int GradeRegistro::colunaNumero() const
{
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas.at(c).papel == Papel::Numero) return c + 1;
    return 0;
}

bool GradeRegistro::linhaParaGravar() const
{
    const int l = linhaAtual();
    return l > 0 || (l == LinhaNova && emEdicao());
}

// Takes only the Campo columns, in grid order: with the roles Numero, Campo, Nada, Campo the
// answer is grid columns 2 and 4. preencheBuffer must skip the same columns, or values would land
// in the wrong fields.
QVector<QVariant> GradeRegistro::campos(const BufferLinha& valores) const
{
    QVector<QVariant> r;
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas.at(c).papel == Papel::Campo) {
            const Coluna& col = m_colunas.at(c);
            r << (col.grava ? col.grava(valores.valor(c + 1)) : valores.valor(c + 1));
        }
    return r;
}

void GradeRegistro::preencheBuffer(const LinhaRegistro& linha, BufferLinha& valores) const
{
    int campo = 0;
    for (int c = 0; c < m_colunas.size(); ++c) {
        switch (m_colunas.at(c).papel) {
        case Papel::Nada: break;
        case Papel::Periodo:
            valores.define(c + 1, linha.bimReferencia.isEmpty() ? m_registro.bimReferencia() : linha.bimReferencia);
            break;
        case Papel::Numero: valores.define(c + 1, linha.seq); break;
        case Papel::Campo: {
            // The counter moves on only at Campo columns, so it counts fields and not grid
            // columns.
            const QVariant v = linha.valores.value(campo++);
            const Coluna& col = m_colunas.at(c);
            valores.define(c + 1, col.mostra ? col.mostra(v) : v);
            break;
        }
        }
    }
}

bool GradeRegistro::paraDigitar(int coluna) const
{
    return coluna >= 0 && coluna < m_colunas.size() && !isColumnHidden(coluna) && editavel(coluna + 1);
}

QModelIndex GradeRegistro::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = currentIndex();
    if ((acao != MoveNext && acao != MovePrevious) || !atual.isValid())
        return Grade::moveCursor(acao, modificadores);
    const int passo = acao == MoveNext ? 1 : -1;
    // With columns 1 and 3 typed out of 0 to 4, Tab goes from 1 to 3, then to column 1 of the next
    // row; Shift+Tab runs the same path backwards.
    for (int c = atual.column() + passo; c >= 0 && c < m_colunas.size(); c += passo)
        if (paraDigitar(c)) return model()->index(atual.row(), c);
    // Past the row's last typed cell: the first one of the next row (or the last
    // one of the row before), as the grid goes from row to row.
    const int linha = atual.row() + passo;
    if (linha < 0 || linha >= model()->rowCount()) return Grade::moveCursor(acao, modificadores);
    for (int i = 0; i < m_colunas.size(); ++i) {
        // Going back, the scan starts at the last column: of five, i = 0 gives 4.
        const int c = passo > 0 ? i : int(m_colunas.size()) - 1 - i;
        if (paraDigitar(c)) return model()->index(linha, c);
    }
    return Grade::moveCursor(acao, modificadores);
}
