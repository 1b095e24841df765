-- The translations database, packaged as "DB/Translations". Built by
-- `vandrel-content build`: key('Path') is the key hash of a full path.
--
-- Key and Namespace are the key tables of text ids and namespaces; Language lists the
-- language tables; each language table holds one text per text id (its primary key), in
-- one namespace, so a text id stands in one namespace only. Texts with {0}, {1} are formats
-- the screens fill in.

CREATE TABLE Key ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Namespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Language ( Name TEXT );
CREATE TABLE English (
    Id INTEGER REFERENCES Key(Hash),
    Text TEXT,
    Namespace INTEGER REFERENCES Namespace(Hash),
    PRIMARY KEY(Id)
);

INSERT INTO Language ( Name ) VALUES ('English');

-- The game's translation namespaces.
INSERT INTO Namespace ( Hash, Name ) VALUES
    (key('Unit'), 'Unit'),
    (key('Equipment'), 'Equipment'),
    (key('Hero'), 'Hero'),
    (key('Faction'), 'Faction'),
    (key('Base'), 'Base'),
    (key('Mission'), 'Mission'),
    (key('Research'), 'Research'),
    (key('Message'), 'Message'),
    (key('UI'), 'UI'),
    (key('Dialog'), 'Dialog'),
    (key('Ability'), 'Ability');

-- The English texts: one row per text, by namespace, text id (its full path) and text.
CREATE TEMP TABLE Texts ( Namespace TEXT, Id TEXT, English TEXT );

-- Buttons and labels.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('UI', 'Instant', 'Instant'),
    ('UI', 'Detail', 'Details'),
    ('UI', 'Button.Add', 'Add'),
    ('UI', 'Button.Apply', 'Apply'),
    ('UI', 'Button.Cancel', 'Cancel'),
    ('UI', 'Button.Revert', 'Revert'),
    ('UI', 'Button.Ok', 'OK'),
    ('UI', 'Button.Save', 'Save'),
    ('UI', 'Button.Correct', 'Correct it'),
    ('UI', 'Button.Delete', 'Delete'),
    ('UI', 'Button.Detail', 'Details'),
    ('UI', 'Button.Mount', 'Mount'),
    ('UI', 'Button.Modify', 'Modify'),
    ('UI', 'Button.Select', 'Select'),
    ('UI', 'Button.Start', 'Start'),
    ('UI', 'Button.Finish', 'Finish now'),
    ('UI', 'Button.Return', 'Return'),
    ('UI', 'Button.Resume', 'Resume'),
    ('UI', 'Button.Buy', 'Buy'),
    ('UI', 'Button.Build', 'Build'),
    ('UI', 'Button.BuildUnit', 'Deploy'),
    ('UI', 'Button.Move', 'Move'),
    ('UI', 'Button.Ability', 'Ability'),
    ('UI', 'Button.Attack', 'Attack');

-- The configuration dialogs.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Dialog', 'Configuration.Delete', 'Delete this configuration for good?'),
    ('Dialog', 'UnitConfiguration.Delete',
     'Delete this unit design? It is part of these decks, which lose it:{0}'),
    ('Dialog', 'DeckConfiguration.Delete',
     'Delete the deck {0}? The {1} built copies in stock are lost with it.'),
    ('Dialog', 'Configuration.Add', 'Name the new configuration.'),
    ('Dialog', 'Configuration.Save', 'Keep the changes to this configuration?'),
    ('Dialog', 'Configuration.Incomplete',
     'A slot is still empty, so this cannot be saved. Correct it, or cancel to leave '
     || 'without saving?');

-- The headquarters: its progress dialogs, rooms, settings and terminals, the Rad shop.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Base', 'Progress.InstantFinish', 'Finish {0} at once for {1} Rad?'),
    ('Base', 'Progress.Cancel', 'Stop building {0}? The Rad spent on it is not returned.'),
    ('Base', 'Progress.RadInsufficient', 'You need {0} Rad for this. Visit the Rad exchange?'),
    ('Base', 'Rad', 'Rad'),
    ('Base', 'Base', 'Headquarters'),
    ('Base', 'Council.Room.Headquarter', 'Council Citadel'),
    ('Base', 'Vuzu.Room.Headquarter', 'Vuzu Hive'),
    ('Base', 'Setting.Command', 'Command deck'),
    ('Base', 'Setting.Workshop', 'Workshop'),
    ('Base', 'Setting.Archive', 'Archive'),
    ('Base', 'Terminal.Missions', 'Mission map'),
    ('Base', 'Terminal.Decks', 'Decks'),
    ('Base', 'Terminal.Crafting', 'Unit workshop'),
    ('Base', 'Terminal.Research', 'Research'),
    ('Base', 'Terminal.RadShop', 'Rad exchange'),
    ('Base', 'Hangar', 'Hangar'),
    ('Base', 'Bridge', 'Bridge'),
    ('Base', 'Lab', 'Laboratory'),
    ('Base', 'MissionMap', 'Mission map'),
    ('Base', 'ResearchOverview', 'Research'),
    ('Base', 'DeckOverview', 'Decks'),
    ('Base', 'UnitConfigurationOverview', 'Unit workshop'),
    ('Base', 'Rad500', 'A crate of Rad (500)'),
    ('Base', 'Rad1500', 'A barrel of Rad (1500)'),
    ('Base', 'Rad3500', 'A vault of Rad (3500)');

-- In-game messages.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Message', 'Error.RadNotSufficient', 'Not enough Rad for this ability.'),
    ('Message', 'Error.NotEnoughActions', 'Not enough action points.'),
    ('Message', 'Error.CantChangeUnit', 'This unit cannot be selected now.'),
    ('Message', 'Error.MoveNodeNotAvailable', 'There is nowhere to move.'),
    ('Message', 'Error.MoveNodeOccupiedByEnemy', 'The enemy holds that position.'),
    ('Message', 'Error.NodeNotFree', 'That position is full.'),
    ('Message', 'Error.NoTargetSelected', 'Choose a target first.'),
    ('Message', 'Error.ErrorNoTargetInRange', 'No target in range.'),
    ('Message', 'Error.BuildNodeNotFree', 'No room here to deploy a unit.'),
    ('Message', 'Error.BuildRadNotSufficient', 'Not enough Rad to deploy this unit.'),
    ('Message', 'Error.MaxLevelReached', 'This unit has reached its highest level.'),
    ('Message', 'Error.LevelRadNotSufficient', 'Not enough Rad to level this unit up.');

-- Factions, unit types with their categories and slots, and the research screen's tab of
-- the faction's technology.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Faction', 'Council', 'The Council'),
    ('Faction', 'Vuzu', 'The Vuzu'),
    ('Unit', 'Council.Gladius', 'Gladius'),
    ('Unit', 'Council.Onager', 'Onager'),
    ('Unit', 'Council.Scorpion', 'Scorpion'),
    ('Unit', 'Council.Legion', 'Legion'),
    ('Unit', 'Vuzu.Armatus', 'Armatus'),
    ('Unit', 'Vuzu.Bestia', 'Bestia'),
    ('Unit', 'Vuzu.Harpe', 'Harpe'),
    ('Unit', 'Vuzu.Lectus', 'Lectus'),
    ('Unit', 'UnitType', 'Unit type'),
    ('Unit', 'Hero', 'Hero'),
    ('Unit', 'Heavy', 'Heavy'),
    ('Unit', 'Light', 'Light'),
    ('Unit', 'Troop', 'Troop'),
    ('Unit', 'Hardpoint', 'Weapon'),
    ('Unit', 'Plating', 'Armour'),
    ('Unit', 'Utility', 'Gear'),
    ('Unit', 'Technology', 'Technology');

-- Equipment, its parts and its sets.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Equipment', 'Council.Spatha', 'Spatha carbine'),
    ('Equipment', 'Council.Ballista', 'Ballista cannon'),
    ('Equipment', 'Council.Arcus', 'Arcus long rifle'),
    ('Equipment', 'Council.Pilum', 'Pilum rifle'),
    ('Equipment', 'Council.Lorica', 'Lorica plate'),
    ('Equipment', 'Council.Scutum', 'Scutum shield'),
    ('Equipment', 'Council.Signum', 'Signum banner'),
    ('Equipment', 'Council.Auspex', 'Auspex scanner'),
    ('Equipment', 'Vuzu.Maw', 'Crushing maw'),
    ('Equipment', 'Vuzu.Tusk', 'Goring tusks'),
    ('Equipment', 'Vuzu.Spine', 'Spine launcher'),
    ('Equipment', 'Vuzu.Claw', 'Hooked claws'),
    ('Equipment', 'Vuzu.Carapace', 'Carapace'),
    ('Equipment', 'Vuzu.Hide', 'Thick hide'),
    ('Equipment', 'Vuzu.Gland', 'Acid gland'),
    ('Equipment', 'Vuzu.Ganglion', 'Ganglion'),
    ('Equipment', 'Council.Part.VolleyLoader', 'Volley loader'),
    ('Equipment', 'Council.Part.ShellRack', 'Shell rack'),
    ('Equipment', 'Council.Part.Rangefinder', 'Rangefinder'),
    ('Equipment', 'Council.Part.Standard', 'Battle standard'),
    ('Equipment', 'Council.Part.Toolkit', 'Field toolkit'),
    ('Equipment', 'Vuzu.Part.Barb', 'Barbed growth'),
    ('Equipment', 'Vuzu.Part.Polyp', 'Healing polyp'),
    ('Equipment', 'Vuzu.Part.SporeSac', 'Spore sac'),
    ('Equipment', 'Vuzu.Part.Acid', 'Acid bladder'),
    ('Equipment', 'Council.Prius', 'Prius set'),
    ('Equipment', 'Council.Decimatus', 'Decimatus set'),
    ('Equipment', 'Council.Rhinoceros', 'Rhinoceros set'),
    ('Equipment', 'Vuzu.Brood', 'Brood set');

-- Heroes and their stories.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Hero', 'Council.Hero.Aurelian', 'Aurelian the Steadfast'),
    ('Hero', 'Council.Hero.Aurelian.Detail',
     'A siege engineer who rose to command. Aurelian trusts heavy guns and holds every line '
     || 'he is given.'),
    ('Hero', 'Council.Hero.Varro', 'Varro Ironhand'),
    ('Hero', 'Council.Hero.Varro.Detail',
     'Varro leads from the shield wall and never leaves a legionary behind.'),
    ('Hero', 'Vuzu.Hero.Skarn', 'Skarn of the Deep Brood'),
    ('Hero', 'Vuzu.Hero.Skarn.Detail',
     'The oldest of the brood-lords. Where Skarn walks, the tunnels open and the brood '
     || 'pours out.'),
    ('Hero', 'Vuzu.Hero.Ixa', 'Ixa the Restless'),
    ('Hero', 'Vuzu.Hero.Ixa.Detail',
     'Ixa hunts with swarms too many to count and strikes before the smoke clears.');

-- Abilities: the names of the main modules, and the words of generated names (target
-- kinds, effect types, directions and strengths).
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Ability', 'Council.Volley', 'Volley'),
    ('Ability', 'Council.Bombard', 'Bombard'),
    ('Ability', 'Council.Pinpoint', 'Pinpoint strike'),
    ('Ability', 'Council.Rally', 'Rally'),
    ('Ability', 'Council.Fieldcraft', 'Field repairs'),
    ('Ability', 'Vuzu.Rend', 'Rend'),
    ('Ability', 'Vuzu.Thrash', 'Thrash'),
    ('Ability', 'Vuzu.Regrow', 'Regrow'),
    ('Ability', 'Vuzu.Sporecloud', 'Spore cloud'),
    ('Ability', 'Vuzu.Consume', 'Consume'),
    ('Ability', 'Ability', 'Ability'),
    ('Ability', 'Unit', 'Unit'),
    ('Ability', 'Node', 'Area'),
    ('Ability', 'Lane', 'Lane'),
    ('Ability', 'FireProjectile', 'Shot'),
    ('Ability', 'Action', 'Speed'),
    ('Ability', 'Damage', 'Power'),
    ('Ability', 'Range', 'Reach'),
    ('Ability', 'RadGain', 'Income'),
    ('Ability', 'ActionDamageRange', 'Frenzy'),
    ('Ability', 'DamageRange', 'Firepower'),
    ('Ability', 'ActionArmor', 'Bulwark'),
    ('Ability', 'Increase', 'up'),
    ('Ability', 'Decrease', 'down'),
    ('Ability', 'Low', 'a little'),
    ('Ability', 'Medium', 'clearly'),
    ('Ability', 'High', 'greatly'),
    ('Ability', 'Increase.Low', 'up a little'),
    ('Ability', 'Increase.Medium', 'up clearly'),
    ('Ability', 'Increase.High', 'up greatly'),
    ('Ability', 'Decrease.Low', 'down a little'),
    ('Ability', 'Decrease.Medium', 'down clearly'),
    ('Ability', 'Decrease.High', 'down greatly'),
    ('Ability', 'Nuke', 'Strike'),
    ('Ability', 'Buff', 'Boost'),
    ('Ability', 'Stun', 'Stun'),
    ('Ability', 'Heal', 'Heal');

-- Missions: their kinds, states and outcomes, and every mission's name and brief.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Mission', 'Story', 'Story'),
    ('Mission', 'Multiplayer', 'Online battle'),
    ('Mission', 'Hotseat', 'Hotseat'),
    ('Mission', 'Wave', 'Onslaught'),
    ('Mission', 'Available', 'Open'),
    ('Mission', 'Succeeded', 'Victory'),
    ('Mission', 'Failed', 'Defeat'),
    ('Mission', 'Gain.Rad', 'Rad'),
    ('Mission', 'Gain.RadPercent', '% Rad'),
    ('Mission', 'Gain.Research', 'Research'),
    ('Mission', 'Pain.Rad', 'Rad'),
    ('Mission', 'Pain.RadPercent', '% Rad'),
    ('Mission', 'Pain.Research', 'Research'),
    ('Mission', 'Mission.Story.SaltHarbour', 'Salt Harbour'),
    ('Mission', 'Mission.Story.SaltHarbour.Brief',
     'A brood has crawled out of the harbour drains. Hold the quays and drive it back.'),
    ('Mission', 'Mission.Story.GlassFoundry', 'The Glass Foundry'),
    ('Mission', 'Mission.Story.GlassFoundry.Brief',
     'The Council fortifies the old foundry. Break its guns before the walls are finished.'),
    ('Mission', 'Mission.Story.SunkenSpire', 'The Sunken Spire'),
    ('Mission', 'Mission.Story.SunkenSpire.Brief',
     'Something stirs below the drowned spire. Take the bridge and see what it is.'),
    ('Mission', 'Mission.Hotseat.TheArena', 'The Arena'),
    ('Mission', 'Mission.Hotseat.TheArena.Brief', 'Two commanders, one screen. Settle it here.'),
    ('Mission', 'Mission.Multiplayer.IronCrossing', 'Iron Crossing'),
    ('Mission', 'Mission.Multiplayer.IronCrossing.Brief',
     'Meet a commander from far away over the river of rails.'),
    ('Mission', 'Mission.Wave.NorthBreach', 'North Breach'),
    ('Mission', 'Mission.Wave.NorthBreach.Brief',
     'The wall is open to the north and the swarm keeps coming. Last as long as you can.');

-- Research: the types, every research's name and description, the empty list.
INSERT INTO temp.Texts ( Namespace, Id, English ) VALUES
    ('Research', 'ErrorNoEntry', 'Nothing to research here yet.'),
    ('Research', 'Enable.Research', 'Technology'),
    ('Research', 'Enable.UnitSet', 'Unit upgrade'),
    ('Research', 'Enable.Equipment', 'Equipment'),
    ('Research', 'Enable.Part', 'Part'),
    ('Research', 'Enable.Map', 'Map'),
    ('Research', 'Enable.Visual', 'Look'),
    ('Research', 'SpeedUp.RadGeneration', 'Faster Rad'),
    ('Research', 'SpeedUp.BuildTime', 'Faster building'),
    ('Research', 'SpeedUp.ResearchTime', 'Faster research');
CREATE TEMP TABLE Researches ( Id TEXT, Name TEXT, Detail TEXT );
INSERT INTO temp.Researches ( Id, Name, Detail ) VALUES
    ('Council.Research.Logistics', 'Logistics', 'Supply lines that reach the front.'),
    ('Council.Research.Foundries', 'Foundries', 'Cast barrels and plates at home.'),
    ('Council.Research.Aqueducts', 'Aqueducts', 'Water for the furnaces, day and night.'),
    ('Council.Research.Gladius.Drill', 'Officer drill', 'Sharper commands on the field.'),
    ('Council.Research.Gladius.Praetorians', 'Praetorians', 'An honour guard for the hero.'),
    ('Council.Research.Onager.Counterweights', 'Counterweights', 'Heavier, steadier shots.'),
    ('Council.Research.Onager.FireShot', 'Fire shot', 'Burning shells for the siege guns.'),
    ('Council.Research.Scorpion.Sights', 'Sights', 'Glass for the long rifles.'),
    ('Council.Research.Scorpion.Outriders', 'Outriders', 'Scouts that range ahead.'),
    ('Council.Research.Legion.Formations', 'Formations', 'The legion learns to turn as one.'),
    ('Council.Research.Legion.Testudo', 'Testudo', 'Shields locked above and in front.'),
    ('Vuzu.Research.Spawning', 'Spawning', 'More eggs in every nest.'),
    ('Vuzu.Research.Hivemind', 'Hivemind', 'The brood hears one voice.'),
    ('Vuzu.Research.DeepNests', 'Deep nests', 'Nests too deep for any shell.'),
    ('Vuzu.Research.Armatus.Chitin', 'Chitin', 'A harder shell for the brood-lord.'),
    ('Vuzu.Research.Armatus.Broodmother', 'Broodmother', 'The lord carries young of its own.'),
    ('Vuzu.Research.Bestia.Horns', 'Horns', 'Longer horns, harder charges.'),
    ('Vuzu.Research.Bestia.Stampede', 'Stampede', 'The herd runs together.'),
    ('Vuzu.Research.Harpe.Wings', 'Wings', 'Short flights over the rubble.'),
    ('Vuzu.Research.Harpe.Venom', 'Venom', 'Spines that burn where they stick.'),
    ('Vuzu.Research.Lectus.Swarming', 'Swarming', 'Many small bodies, one hunger.'),
    ('Vuzu.Research.Lectus.Burrowing', 'Burrowing', 'Up through the floor, behind the guns.');
INSERT INTO temp.Texts ( Namespace, Id, English )
    SELECT 'Research', Id, Name FROM temp.Researches
    UNION ALL SELECT 'Research', Id || '.Detail', Detail FROM temp.Researches;

INSERT INTO Key ( Hash, Name )
    SELECT DISTINCT key(Id), Id FROM temp.Texts;
INSERT INTO English ( Id, Text, Namespace )
    SELECT key(Id), English, key(Namespace) FROM temp.Texts;
