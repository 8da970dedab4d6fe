#pragma once

#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// Annex 39 (public-private partnerships): the store of the expense rows of the open
// bimester, the reading of a bimester's figures that every reader shares, and the
// explanatory notes that annex windows keep per annex and period.

class Banco;
class Bimestre;

// --- Annex 39 expenses (tabAnexo39Movimento) ---

// The eleven year columns of a row, ano0 to ano10: the year before the exercise
// year, the exercise year and the nine after it.
using ValoresAnexo39 = std::array<Moeda, 11>;

// One expense row: its description and its year columns.
struct DespesaAnexo39
{
    QString despesa{};
    ValoresAnexo39 valores{};
};

// The context texts of the store's error boxes, which its window shows.
inline const QString ErroGravandoAnexo39 = QStringLiteral("Erro Gravando Dados do Anexo 39");
inline const QString ErroAtualizandoAnexo39 = QStringLiteral("Erro Atualizando Anexo 39");
inline const QString ErroDeletandoAnexo39 = QStringLiteral("Erro Deletando Dados do Anexo 39");

// A new expense of the period under the table's largest id (of any period) plus
// one; answers its id. The net-current-revenue row (id 0) is the window's own.
// The three throw (ErroBanco, Erro).
qint64 InsereDespesaAnexo39(const Banco& banco, const Bimestre& periodo,
                            const DespesaAnexo39& despesa);
// The expense with that id in the period; rows of other periods are never
// touched. An id the period lacks changes nothing.
void AtualizaDespesaAnexo39(const Banco& banco, const Bimestre& periodo, qint64 idDespesa,
                            const DespesaAnexo39& despesa);
void ExcluiDespesaAnexo39(const Banco& banco, const Bimestre& periodo, qint64 idDespesa);

// --- A bimester's Annex 39 figures, as the window, the report and Annex 20 read them ---

struct LinhaDespesaAnexo39
{
    qint64 idDespesa = 0;
    DespesaAnexo39 despesa{};
};

struct FigurasAnexo39
{
    // The expense rows (every row but the revenue row, id 0), by id.
    QList<LinhaDespesaAnexo39> despesas;
    // The revenue row's description and years; none when the bimester has no row 0
    // (never opened in the window, or emptied by an import).
    std::optional<DespesaAnexo39> receita;
    // The expenses summed per year.
    ValoresAnexo39 totais{};

    // The revenue of each year, zero without the row.
    ValoresAnexo39 rcl() const;
    // Each year's total as a percentage of that year's revenue (PercentualDe:
    // zero for a zero revenue; above 100 as computed).
    ValoresAnexo39 percentuais() const { return Percentuais(totais, rcl()); }
    static ValoresAnexo39 Percentuais(const ValoresAnexo39& totais, const ValoresAnexo39& rcl);
};

// The figures of a bimester ("201603"); throws ErroBanco when the reading fails.
FigurasAnexo39 LeFigurasAnexo39(const Banco& banco, const Bimestre& bimReferencia);
// Gives the bimester its revenue row at zero when it has none, in one
// transaction; answers whether it was created.
bool CriaReceitaAnexo39(const Banco& banco, const Bimestre& bimReferencia);
// Rewrites the years of the bimester's revenue row (its description stays), as
// part of the caller's transaction; throws ErroBanco.
void GravaReceitaAnexo39(const Banco& banco, const Bimestre& bimReferencia,
                         const ValoresAnexo39& rcl);

// --- Explanatory notes (notaExplicativa) ---
// The annex key ("ANEXO15") and the period are compared without blanks at the ends.

// Replaces the note of that annex and period (the text as given), or inserts the
// first one (the text trimmed). True when a row was written. Throws ErroBanco.
bool GravaNotaExplicativa(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo,
                          const QString& nota);
// The note, trimmed; empty when there is none. Throws ErroBanco.
QString LeNotaExplicativa(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo);
bool ExisteNotaExplicativa(const Banco& banco, const Bimestre& bimReferencia, const QString& anexo);
// The context texts of the notes' error boxes ("Erro ao carregar a nota explicativa
// do ANEXO15"); the save's is followed by ". Detalhes: " and the fault.
QString ErroGravandoNota(const QString& anexo);
QString ErroLendoNota(const QString& anexo);

// What the note editor of the annex windows (the text box and its check box "Anexo
// sem informação") holds, apart from its widgets: the window's control mirrors it.
class EstadoNotaExplicativa
{
public:
    // Stands for an annex without information in the period.
    static const QString SemInformacao;

    // The note read for the period: the sentence checks the box, any other text
    // (other letter case or blanks around included) is an ordinary note.
    void setTextoNota(const QString& texto);
    // What is stored: the sentence while the box is checked.
    QString getTexto() const { return m_texto; }

    // The user typed in the text box (only while it is enabled).
    void digita(const QString& texto);
    // The check box clicked into the given state. Checking sets the typed note
    // aside and shows the sentence; unchecking brings the note set aside back.
    void marca(bool marcado);

    bool marcado() const { return m_marcado; }
    bool editavel() const { return !m_marcado; }
    QString notaAuxiliar() const { return m_notaAuxiliar; }

    // The annex the note belongs to; nothing here depends on it.
    QString NomeAnexo;

private:
    QString m_texto;
    QString m_notaAuxiliar;
    bool m_marcado = false;
};
