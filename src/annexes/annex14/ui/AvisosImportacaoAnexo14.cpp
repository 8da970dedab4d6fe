/*
 * Shows the message boxes that come before an Annex 14 import and before an opening that needs the
 * basic records. What is wrong is decided by PendenciasImportacao and RecusaCadastrosBasicos,
 * which answer a text; here that text is shown and turned into false, and no text means true.
 * Nothing here stops the action itself, so callers have to act on the answer.
 */
#include "AvisosImportacaoAnexo14.h"

#include "annexes/annex14/AvisosAnexo14.h"
#include "annexes/annex14/CadastrosAnexo14.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "store/ui/CaixasArmazem.h"

namespace AvisosAnexo14 {

// The two instruction boxes appear on every call and have no say in the result; only the pending
// items decide it.
bool MostraAvisosImportacao(const Sessao& s)
{
    const QString titulo =
        QStringLiteral("Informativo para o correto procedimento da importação do Anexo 14");
    const QString crlf = QStringLiteral("\r\n");
    // Indents the import steps under their heading by 14 spaces.
    const QString b14(14, QLatin1Char(' '));
    MsgBox(
        QStringLiteral("A maneira correta para realizar a importação do Anexo 14 é realizar "
                       "primeiramente a importação dos anexos dos quais o Anexo 14 depende de "
                       "informação e por último importar o Anexo 14.") +
            crlf +
            QStringLiteral("Portanto, para realizar a importação do anexo 14 deve ser realizado a "
                           "seguinte ordem de importação de anexos: ") +
            crlf + b14 + QStringLiteral("Importação do Cadastro de Pessoas, ") + crlf + b14 +
            QStringLiteral("Importação do Anexo 01 (Receita), pois esse anexo contém informações "
                           "de Classificação Institucional e Classificação Programática, ") +
            crlf + b14 + QStringLiteral("Importação do Anexo 26 e ") + crlf + b14 +
            QStringLiteral("por último a importação do Anexo 14."),
        Botoes::Ok, Icone::Informacao, titulo);
    MsgBox(
        QStringLiteral("Caso seja necessário realizar a importação de quaisquer desses anexos do "
                       "qual o Anexo 14 depende de informação é necessário realizar novamente a "
                       "importação do Anexo 14. ") +
            crlf + QStringLiteral("Por exemplo, em uma situação hipotética temos: ") + crlf +
            QString(11, QLatin1Char(' ')) +
            QStringLiteral("Com todos os anexos já importados, verificamos que foi necessário "
                           "adicionar uma nova conta bancária, então faz-se necessário realizar "
                           "novamente a importação do Anexo 26. ") +
            crlf + QString(12, QLatin1Char(' ')) +
            QStringLiteral("Portanto, após realizar a importação do Anexo 26, há uma atualização "
                           "interna e por isso faz-se necessário realizar a reimportarão do "
                           "Anexo 14.'"),
        Botoes::Ok, Icone::Informacao, titulo);
    // Read after the instructions, so they are shown even when the import is then refused.
    const QString pendente = PendenciasImportacao(s.banco, s.periodo);
    // A text of nothing but spaces or line breaks counts as nothing pending. Only the test trims;
    // the box shows the text as it came.
    if (!pendente.trimmed().isEmpty()) {
        MsgBox(pendente, Botoes::Ok, Icone::Informacao,
               QStringLiteral("Pendências para informações do Anexo 14"));
        return false;
    }
    return true;
}

} // namespace AvisosAnexo14

bool VerificaCadastrosBasicos(const Sessao& s)
{
    const QString recusa = RecusaCadastrosBasicos(s);
    // Tested without trimming, unlike the pending items: here a text of blanks would count as a
    // refusal.
    if (recusa.isEmpty()) return true;
    AvisaAbertura(recusa);
    return false;
}
