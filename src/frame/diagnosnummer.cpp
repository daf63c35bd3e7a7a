/*
 * Gives an exercise's diagnosis area and, on request, the active pupil's stored result for that
 * area.
 */
#include "frame/diagnosnummer.h"

#include "frame/TDiagnosPost.h"
#include "frame/catalogue/ovningsdrag.h"

QString aktivElevNamn()
{
    return AktivDiagnos.Namn;
}

quint16 GeDiagnosNummer(quint16 programtal, QString *lagratResultat)
{
    const quint16 omrade = ovningsdrag(programtal).diagnosOmrade;
    if (lagratResultat)
        *lagratResultat = omrade != 0 ? QString::number(AktivDiagnos.Resultat[omrade]) : QString();
    return omrade;
}
