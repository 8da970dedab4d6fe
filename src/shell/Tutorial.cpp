/*
 * Reads from tabIndice the annexes whose text of changes is filled in and tells, through tabMenu,
 * whether each is due for the body's menu type. Topicos gives the list; Alteracoes fetches one
 * annex's text by its key, and ContextoAjuda turns an annex number into a help context.
 */
#include "Tutorial.h"

#include "descriptions/Descricoes.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

namespace Tutorial {

QList<Topico> Topicos(const Sessao& sessao)
{
    const Banco& b = sessao.banco;
    const QVariant tipoMenu = TipoMenuOrgao(sessao);
    QList<Topico> r;
    Consulta c =
        b.consulta(QStringLiteral("SELECT Anexo, descricao FROM tabIndice WHERE alteracoes IS "
                                  "NOT NULL AND alteracoes <> '' ORDER BY Anexo"));
    for (; !c.eof() && r.size() < 12; c.proximo()) {
        Topico t;
        t.descricao = c.texto(QStringLiteral("descricao"));
        t.anexo = c.texto(QStringLiteral("Anexo"));
        // Characters 6 and 7 of the title hold the annex number: "Anexo 05 - ..." gives "05". The
        // titles must keep this form, or the lookup asks for the wrong annex.
        Consulta m = b.consulta(
            QStringLiteral("SELECT bimestre FROM tabMenu WHERE tipomenu = ? AND anexo = ?"),
            {tipoMenu, t.descricao.mid(6, 2)});
        t.visivel = !m.eof() && !m.nulo(QStringLiteral("bimestre"));
        r << t;
    }
    return r;
}

QString TextoNenhumAnexo()
{
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral("NENHUM ANEXO SOFREU ALTERAÇÃO PARA O EXERCÍCIO DE ") +
           QString::number(AnoExercicio);
}

bool Alteracoes(const Banco& banco, const QString& anexo, QString* descricao, QString* alteracoes)
{
    Consulta c = banco.consulta(
        QStringLiteral("SELECT descricao, alteracoes FROM tabIndice WHERE Anexo = ?"), {anexo});
    if (c.eof()) return false;
    if (descricao) *descricao = c.texto(0);
    if (alteracoes) *alteracoes = c.texto(1);
    return true;
}

int ContextoAjuda(const QString& n)
{
    // The title gives two digits: below 10 only "01" to "09" name an annex.
    int v = 0;
    // toInt alone would take "5" as 5, so a single digit is refused: "05" gives 5 here, "5" gives
    // 0 and "12" gives 12 in the other branch.
    if (n.size() == 2 && n.at(0) == QLatin1Char('0') && n.at(1) >= QLatin1Char('0') &&
        n.at(1) <= QLatin1Char('9')) {
        v = n.at(1).digitValue();
    } else {
        bool ok = false;
        v = n.trimmed().toInt(&ok);
        if (!ok || v < 10) return 0;
    }
    return DescricoesRegistradas().contextosAjuda.value(v, 0);
}

void GravaNaoMostraTutorial(const Banco& banco, bool naoMostra)
{
    banco.executa(QStringLiteral("UPDATE tabChave SET NaoMostraTutorial = ?"), {naoMostra ? 1 : 0});
}

} // namespace Tutorial
